/*
 * Links the dialog's data to the purchase and closes the dialog. The data's upgrade action leads
 * to OnUpgrade, which hands the purchase a weak pointer to this model; before Inject there is no
 * purchase, and after Close the flag stops new ones.
 */
#include "UI/Models/Managers/ManagerInfoModel.h"

#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Models::Managers {

ManagerInfoModel::ManagerInfoModel(std::shared_ptr<IResearcher> researcher)
    : _researcher(Platform::NotNull(std::move(researcher), "researcher")) {}

void ManagerInfoModel::Inject(const std::shared_ptr<ICardDataFactory>& cardDataFactory,
                              std::shared_ptr<Modules::Scenarios::IScenarioFactory> scenarioFactory,
                              std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resourceModule) {
    _purchase = std::make_unique<ResearcherUpgradePurchase>(std::move(scenarioFactory), std::move(resourceModule));
    // The data lives in this model, so the action may hold the model plainly.
    _data = std::make_shared<ManagerInfoScreenData>(_researcher, *Platform::NotNull(cardDataFactory, "cardDataFactory"),
                                                    [this](const std::shared_ptr<IResearcher>& r) { OnUpgrade(r); });
}

void ManagerInfoModel::OnUpgrade(const std::shared_ptr<IResearcher>& researcher) {
    // weak_from_this gives an empty pointer unless a shared_ptr owns the model.
    if (!_closed && _purchase) _purchase->Start(researcher, weak_from_this());
}

void ManagerInfoModel::ToShop() {
    Platform::EngineLog::Warning("The manager info's shop button has nothing to open yet");
}

void ManagerInfoModel::Close() {
    if (_closed) return;
    // Set before Hide, so a Close reached again from inside Hide returns at once.
    _closed = true;
    if (auto* ui = _uiManager.Get()) ui->Hide<ManagerInfoModel>();
    if (_data) _data->Dispose();
}

}  // namespace UI::Models::Managers
