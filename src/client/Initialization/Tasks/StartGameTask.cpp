#include "Initialization/Tasks/StartGameTask.h"

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "Modules/Offers/OfferPresenter.h"
#include "Modules/Offers/OfferService.h"
#include "Modules/Scenarios/GameStartScenario.h"
#include "Modules/Scenarios/ScenarioFactory.h"
#include "UI/Core/IUIManager.h"
#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "UI/Screens/ProductionScreen/ProductionScreenModel.h"
#include "UI/Screens/WorldPanel/WorldPanelModel.h"
#include "Utils/WatchSegment.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "time/SystemMonotonicClock.h"

namespace Initialization::Tasks {

void StartGameTask::OnExecute() {
    auto& ui = *Platform::NotNull(_uiContainer, "uiContainer");
    auto clock = _context->TryResolve<Platform::IMonotonicClock>();
    if (!clock) clock = std::make_shared<Platform::SystemMonotonicClock>();
    { Utils::WatchSegment segment("[INIT] Start modules", clock); }
    {
        Utils::WatchSegment segment("[INIT] Show screens", clock);
        auto screens = ui.Resolve<UI::Core::IUIManager>();
        screens->Show<UI::Models::CommonScreen::CommonScreenModel>();
        // The production screen only with its model (bound with the reward presentation): shown
        // without one it would be an empty screen. Without it the stand-in panel is shown, so the
        // player is never left without a screen.
        using UI::Screens::ProductionScreen::ProductionScreenModel;
        if (ui.TryResolve<ProductionScreenModel>()) screens->Show<ProductionScreenModel>();
        if (!screens->IsShown<ProductionScreenModel>())
            screens->Show<UI::Screens::WorldPanel::WorldPanelModel>();
    }
    {
        Utils::WatchSegment segment("[INIT] Start scenario", clock);
        StartScenario(ui);
    }
    // From now on the offer service presents every offer the offer module adds; then the offers
    // due now are triggered, so that they are presented.
    (void)ui.Resolve<Modules::Offers::IOfferService>();
    ui.Resolve<::GameLogic::Modules::Offers::IOfferModule>()->TriggerNewOffers();
}

// The game-start scenario (offline income, then the current offers) on the world's executor.
void StartGameTask::StartScenario(Platform::Di::Container& ui) {
    auto* executor = _scenarioExecutor.Get();
    if (!executor) throw Platform::InvalidOperationError("The world has no scenario executor");
    auto manager = ui.Resolve<UI::Core::IUIManager>();
    auto& modules = *Platform::NotNull(_gameModules, "gameModules");
    auto scenario = std::make_shared<Modules::Scenarios::GameStartScenario>(Modules::Scenarios::WeakManager(manager.get()),
                                                                           modules.OfflinePrimaryCurrency(), modules.OfflineTime());
    scenario->Inject({ui.Resolve<::GameLogic::Modules::Offers::IOfferModule>(), ui.Resolve<Modules::Offers::OfferPresenter>(),
                      ui.Resolve<::GameLogic::Modules::Events::IEventScheduleModule>(), ui.Resolve<::GameLogic::Modules::Rank::IRankModule>(),
                      ui.Resolve<NewLogic::Analytics::AnalyticsService>()});
    executor->ExecuteScenario(scenario);
}

}  // namespace Initialization::Tasks
