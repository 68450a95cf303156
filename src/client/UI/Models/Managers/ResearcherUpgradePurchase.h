#pragma once

// ResearcherUpgradePurchase: the purchase of a researcher's next level, shared by the dialogs that
// offer it. Start pays the researcher's current UpgradeCost in game currency through the purchase
// scenario under the target "manager_<id>_upgrade_<next level>", then raises the level:
// - nothing starts while CanUpgrade is false or while this purchase's previous one is unanswered
//   (a second tap during a purchase is ignored);
// - a successful payment calls IResearcher::Upgrade; should it still refuse, the payment is given
//   back to the resource module with an error line, so no currency is lost;
// - a failed or cancelled purchase closes the dialog (when it is still there).
// The answer may come after the dialog is gone: the callback keeps what the upgrade needs itself.

#include <memory>
#include <string>

#include "GameLogic/Modules/Researchers/IResearcher.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "Modules/Scenarios/IScenarioFactory.h"
#include "UI/Core/IUIModel.h"

namespace UI::Models::Managers {

class ResearcherUpgradePurchase final {
public:
    // Throws ArgumentNullError for an empty service.
    ResearcherUpgradePurchase(std::shared_ptr<Modules::Scenarios::IScenarioFactory> scenarioFactory,
                              std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resourceModule);

    // True when a purchase was started.
    bool Start(const std::shared_ptr<GameLogic::Modules::Researchers::IResearcher>& researcher,
               std::weak_ptr<Core::IUiDialogModel> dialog);
    bool InFlight() const { return *_inFlight; }

    // "manager_<id>_upgrade_<level + 1>".
    static std::string Target(const GameLogic::Modules::Researchers::IResearcher& researcher);

private:
    std::shared_ptr<Modules::Scenarios::IScenarioFactory> _scenarioFactory;
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> _resourceModule;
    std::shared_ptr<bool> _inFlight = std::make_shared<bool>(false);
};

}  // namespace UI::Models::Managers
