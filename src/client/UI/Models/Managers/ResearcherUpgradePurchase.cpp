/*
 * Runs one paid level-up at a time. Start checks the researcher, fixes the price, raises the
 * shared in-flight flag and gives the scenario a callback; that callback lowers the flag, then
 * upgrades, refunds or closes the dialog.
 */
#include "UI/Models/Managers/ResearcherUpgradePurchase.h"

#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Models::Managers {

using GameLogic::Modules::Researchers::IResearcher;

ResearcherUpgradePurchase::ResearcherUpgradePurchase(
    std::shared_ptr<Modules::Scenarios::IScenarioFactory> scenarioFactory,
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resourceModule)
    : _scenarioFactory(Platform::NotNull(std::move(scenarioFactory), "scenarioFactory")),
      _resourceModule(Platform::NotNull(std::move(resourceModule), "resourceModule")) {}

std::string ResearcherUpgradePurchase::Target(const IResearcher& researcher) {
    // A researcher with id 7 at level 4 gives "manager_7_upgrade_5".
    return "manager_" + researcher.Id().ToString() + "_upgrade_" + std::to_string(researcher.Level().Value().Next().Value());
}

bool ResearcherUpgradePurchase::Start(const std::shared_ptr<IResearcher>& researcher,
                                      std::weak_ptr<Core::IUiDialogModel> dialog) {
    if (!researcher || *_inFlight || !researcher->CanUpgrade().Value()) return false;
    // Copied before paying, so a refund returns the amount that was charged even if UpgradeCost
    // has changed by then.
    const Balance::ItemQuantity cost = researcher->UpgradeCost().Value();
    *_inFlight = true;
    // The flag is already up here: were it raised after this call, an answer arriving during the
    // call would leave it stuck at true. The callback shares the flag instead of capturing this.
    _scenarioFactory->CreatePurchaseScenario(
        Target(*researcher), TypedEntities::Price(cost),
        [inFlight = _inFlight, researcher, resources = _resourceModule, cost,
         dialog = std::move(dialog)](bool success) {
            *inFlight = false;
            if (!success) {
                if (auto live = dialog.lock()) live->Close();
                return;
            }
            // On success the dialog stays open.
            if (researcher->Upgrade()) return;
            resources->AddAmount(cost.Resource(), cost.Qty());
            Platform::EngineLog::Error("The researcher " + researcher->Id().ToString() +
                                       " refused the paid upgrade; " + cost.Qty().ToString() + " " +
                                       cost.Resource().ToString() + " given back");
        });
    return true;
}

}  // namespace UI::Models::Managers
