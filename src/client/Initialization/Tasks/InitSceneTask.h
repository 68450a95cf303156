#pragma once

// InitSceneTask: the scene services of a world and its screen models, all in the screen
// container, in this order:
//   1. the screen manager: the context's UI::Core::IUIManager, under that interface;
//      then Modules::TimeSkip::TimeSkipService (bound by the client systems task) is resolved;
//   2. NewLogic::ClientServices::AnalyticEventSender (own type), made on first resolve and
//      resolved at once, so it reports from now on;
//   3. a scene object "ScenarioExecutor" with a Scenarios::ScenarioExecutor, under
//      IScenarioExecutor and its own type; it is the task's ScenarioExecutor();
//      then Modules::Scenarios::ScenarioFactory (under IScenarioFactory and its own type, over the
//      screen container, that executor and the screen manager), made on first resolve;
//      then Modules::RateUs::RateUsModule (under IRateUsModule), resolved at once, when the
//      context has a Platform::Services::IReviewPrompt;
//   4. a scene object "notifications" with a Notifications::SystemNotifications, initialised
//      from the containers (the context's ILocalNotifications among them) and bound under its own
//      type through a factory resolved at once, so the screen container's Dispose ends it;
//   5. UI::Models::Managers::CardDataFactory (and its interface), made on first resolve;
//   6. the dialog factories: UI::Models::Factories::DynamicModelsFactory over the screen container
//      (resolved at once) and RewardsDataFactory (made on first resolve);
//   7. the screen models, bound to the screen manager: the world's panel
//      (UI::Screens::WorldPanel::WorldPanelModel) until the game's own screens take its place; the
//      rate-us dialog's model when the world has a rate-us module; the settings dialog's model,
//      made directly from the settings, the device info and the root's IUrlOpener; the player
//      info dialog's model; last the managers tab's model (ManagersScreenModel, in the screen
//      container). A model whose service is missing fails the task with the container's
//      error.
//   8. the event models, in the screen container and bound to the screen manager: the event
//      screen's, the event info dialog's (only when IRewardViewService resolves) and the exit
//      dialog's.
//   9. the boost offer's model (UI::Screens::Boost::CommercialOfferModel) when a scenario factory
//      is bound.
//  10. the new kingdom dialog's model (UI::Screens::NewKingdom::NewKingdomModel, in the screen
//      container) when IRewardViewService resolves.
//  11. the production screen's model (UI::Screens::ProductionScreen::ProductionScreenModel, in the
//      screen container) when IRewardViewService resolves.
//  12. the shop's model when a scenario factory and IRewardViewService resolve.
//  13. the kingdom tab's model (Logic::Models::Game::Kingdom::KingdomModel, in the screen
//      container) and, when the root binds the game's Platform::Ui::TemplateRegistry, the
//      world's kingdom background (KingdomCreator, made at once; the screen container's Dispose
//      destroys the background).
//  14. the top bar and tab bar's model (UI::Models::CommonScreen::CommonScreenModel, in the screen
//      container).
//  15. (after the top bar) in the cheat build only (BRINDLEMOOR_CHEATS), the cheat screen's
//      model (Cheats::CheatScreenModel over the screen container), bound to the screen manager.
// The two scene objects are destroyed when the world is reset (or the task goes without one).

#include <memory>
#include <string>
#include <vector>

#include "Balance/GameBalance.h"
#include "GameLogic/Modules/GameModules.h"
#include "Initialization/Core/IRequireTask.h"
#include "Initialization/Core/SyncInitTask.h"
#include "Initialization/Tasks/InitAssetsManagementTask.h"
#include "Initialization/Tasks/InitClientSystemsTask.h"
#include "Initialization/Tasks/InitGameLogicTask.h"
#include "Initialization/Tasks/LoadWorldBalance.h"
#include "Initialization/Tasks/WorldSceneObjects.h"
#include "Scenarios/ScenarioExecutor.h"
#include "TypedEntities/WorldId.h"
#include "UI/Core/IUIManager.h"
#include "di/Container.h"

namespace Initialization::Tasks {

class InitSceneTask final : public Core::SyncInitTask,
                            public Core::IRequireTask<InitGameLogicTask>,
                            public Core::IRequireTask<LoadWorldBalance>,
                            public Core::IRequireTask<InitAssetsManagementTask>,
                            public Core::IRequireTask<InitClientSystemsTask> {
public:
    explicit InitSceneTask(TypedEntities::WorldId worldId) : _worldId(std::move(worldId)) {}

    void SetRequirement(InitGameLogicTask& task) override {
        _gameModules = task.GameModules();
        _uiContainer = task.UiContainer();
    }
    void SetRequirement(LoadWorldBalance& task) override { _balance = std::make_shared<Balance::GameBalance>(task.Data()); }
    void SetRequirement(InitAssetsManagementTask&) override {}
    void SetRequirement(InitClientSystemsTask&) override {}

    // The steps of OnExecute, in order.
    static std::vector<std::string> BindingOrder();

    Scenarios::ScenarioExecutor* ScenarioExecutor() const { return _scenarioExecutor.Get(); }

protected:
    void OnExecute() override;

private:
    static void BindDialogFactories(Platform::Di::Container& ui);
    static void BindDialogModels(Platform::Di::Container& ui, UI::Core::IUIManager& uiManager);
    static void BindBattlePassModels(Platform::Di::Container& ui, UI::Core::IUIManager& uiManager);
    static void BindEventModels(Platform::Di::Container& ui, UI::Core::IUIManager& uiManager);
    static void BindBoostOffer(Platform::Di::Container& ui, UI::Core::IUIManager& uiManager);
    static void BindNewKingdomModel(Platform::Di::Container& ui, UI::Core::IUIManager& uiManager);
    static void BindProductionScreenModel(Platform::Di::Container& ui, UI::Core::IUIManager& uiManager);
    static void BindShopModel(Platform::Di::Container& ui, UI::Core::IUIManager& uiManager);
    static void BindKingdom(Platform::Di::Container& ui, UI::Core::IUIManager& uiManager);
    static void BindCommonScreenModel(Platform::Di::Container& ui, UI::Core::IUIManager& uiManager);

    TypedEntities::WorldId _worldId;
    std::shared_ptr<::GameLogic::Modules::GameModules> _gameModules;
    std::shared_ptr<Platform::Di::Container> _uiContainer;
    std::shared_ptr<Balance::GameBalance> _balance;
    Platform::Engine::WeakRef<Scenarios::ScenarioExecutor> _scenarioExecutor;
    WorldSceneObjects _objects;
};

}  // namespace Initialization::Tasks
