/*
 * Connects the researcher cards of the screen data to the info dialog. The data gets a callback at
 * construction, and a selection it reports reaches OnManagerSelect, which has the factory build a
 * dialog model for that researcher and passes it on to the UI manager.
 */
#include "UI/Models/Managers/ManagersScreenModel.h"

#include "UI/Models/Managers/ManagerInfoModel.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Models::Managers {

ManagersScreenModel::ManagersScreenModel(
    const std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule>& researchersModule,
    const std::shared_ptr<ICardDataFactory>& cardDataFactory, std::shared_ptr<Factories::DynamicModelsFactory> modelsFactory)
    : _modelsFactory(Platform::NotNull(std::move(modelsFactory), "modelsFactory")),
      // The data lives in this model, so the action may hold the model plainly.
      _data(std::make_unique<ManagersScreenData>(researchersModule, *Platform::NotNull(cardDataFactory, "cardDataFactory"),
                                                 [this](const std::shared_ptr<IResearcher>& r) { OnManagerSelect(r); })) {}

void ManagersScreenModel::OnManagerSelect(const std::shared_ptr<IResearcher>& researcher) {
    auto* ui = _uiManager.Get();
    // Checked before the try block because the error line below reads the researcher's id.
    if (!ui || !researcher) return;
    std::shared_ptr<ManagerInfoModel> model;
    try {
        // Only the making of the model is guarded; an exception from ShowAndBind goes on to the
        // caller.
        model = _modelsFactory->CreateManagerInfo(researcher);
    } catch (const std::exception& error) {
        Platform::EngineLog::Error("The manager info of " + researcher->Id().ToString() + " could not be made: " + error.what());
        return;
    }
    ui->ShowAndBind(std::move(model));
}

}  // namespace UI::Models::Managers
