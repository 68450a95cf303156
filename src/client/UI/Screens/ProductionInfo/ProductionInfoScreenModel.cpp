/*
 * Connects one generator to the game services and owns the data and the purchase behind its
 * dialog. Inject must run before Data has anything to show: it stores the services, creates the
 * purchase, finds the researcher and builds the data with an upgrade callback into this model.
 * Close sets a flag that also stops later upgrade clicks.
 */
#include "UI/Screens/ProductionInfo/ProductionInfoScreenModel.h"

#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Screens::ProductionInfo {

ProductionInfoScreenModel::ProductionInfoScreenModel(std::shared_ptr<GameLogic::Modules::Generators::Generator> generator)
    : _generator(Platform::NotNull(std::move(generator), "generator")) {}

void ProductionInfoScreenModel::Inject(
    const std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule>& researchersModule,
    const std::shared_ptr<Models::Managers::ICardDataFactory>& cardDataFactory,
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resourceModule,
    std::shared_ptr<Modules::Scenarios::IScenarioFactory> scenarioFactory) {
    Platform::NotNull(researchersModule, "researchersModule");
    Platform::NotNull(cardDataFactory, "cardDataFactory");
    _resourceModule = Platform::NotNull(std::move(resourceModule), "resourceModule");
    _scenarioFactory = Platform::NotNull(std::move(scenarioFactory), "scenarioFactory");
    _purchase = std::make_unique<Models::Managers::ResearcherUpgradePurchase>(_scenarioFactory, _resourceModule);

    std::shared_ptr<IResearcher> researcher;
    try {
        // Just the missing-key error is handled, leaving the researcher empty so that the data is
        // built without a manager block; other errors leave Inject.
        researcher = researchersModule->GetResearcherForItem(_generator->Id());
    } catch (const Platform::KeyNotFoundError& error) {
        Platform::EngineLog::Error("The generator " + _generator->Id().ToString() +
                                   " has no manager; its info shows none: " + error.what());
    }
    // The data lives in this model, so the action may hold the model plainly.
    _data = std::make_shared<ProductionInfoData>(_generator, cardDataFactory.get(), _resourceModule, std::move(researcher),
                                                 [this](const std::shared_ptr<IResearcher>& r) { OnManagerUpgradeClick(r); });
}

void ProductionInfoScreenModel::OnManagerUpgradeClick(const std::shared_ptr<IResearcher>& researcher) {
    // The purchase gets a weak reference to this model, so the model must be owned by a shared_ptr
    // for that reference to be usable.
    if (!_closed && _purchase) _purchase->Start(researcher, weak_from_this());
}

void ProductionInfoScreenModel::Close() {
    if (_closed) return;
    // Set before Hide, so a Close reached again from within it returns at once.
    _closed = true;
    if (auto* ui = _uiManager.Get()) ui->Hide<ProductionInfoScreenModel>();
    if (_data) _data->Dispose();
}

}  // namespace UI::Screens::ProductionInfo
