#include "Initialization/Tasks/InitSceneTask.h"

#include "Analytics/AnalyticsService.h"
#include "Cheats/CheatScreenModel.h"
#include "GameLogic/Modules/BattlePass/IBattlePassModule.h"
#include "GameLogic/Modules/Caravan/ICaravanModule.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Store/IFreeGachaGenerator.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "Initialization/IWorldReloader.h"
#include "NewLogic/ClientServices/AnalyticEventSender.h"
#include "Notifications/SystemNotifications.h"
#include "Settings/GameSettingsData.h"
#include "UI/Core/IUIManager.h"
#include "Modules/RateUs/IRateUsModule.h"
#include "Modules/RateUs/RateUsModule.h"
#include "services/IReviewPrompt.h"
#include "Modules/Scenarios/ScenarioFactory.h"
#include "Modules/TimeSkip/TimeSkipService.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "UI/Models/Managers/CardDataFactory.h"
#include "UI/Models/Managers/ManagersScreenModel.h"
#include "UI/Models/PlayerInfo/PlayerInfoModel.h"
#include "UI/Models/RateUs/RateUsModel.h"
#include "UI/Models/Settings/SettingsModel.h"
#include "UI/Screens/WorldPanel/WorldPanelModel.h"
// Battle-pass screen models.
#include "Balance/BattlePassData.h"
#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Store/IStoreModule.h"
#include "Modules/Rewards/IRewardViewService.h"
#include "Modules/Scenarios/IScenarioFactory.h"
#include "UI/Screens/BattlePass/BattlePassOfferModel.h"
#include "UI/Screens/BattlePass/BattlePassScreenModel.h"
#include "UI/Screens/Boost/CommercialOfferModel.h"
#include "UI/Screens/Shop/ShopScreenModel.h"
#include "GameLogic/Modules/Boost/IBoostModule.h"
#include "Utils/MessageBus/IMessageBus.h"
// Event screen models.
#include "GameLogic/Modules/Events/IEventLeaderboardsModule.h"
#include "UI/Screens/Events/EventExitModel.h"
#include "UI/Screens/Events/EventInfoModel.h"
#include "UI/Screens/Events/EventScreenModel.h"
#include "UI/Screens/NewKingdom/NewKingdomModel.h"
#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "UI/Screens/ProductionScreen/ProductionScreenModel.h"
// The kingdom tab.
#include "Game/Assets/IGameResourcesManager.h"
#include "Logic/Models/Game/Kingdom/KingdomCreator.h"
#include "Logic/Models/Game/Kingdom/KingdomModel.h"
#include "ui/TemplateRegistry.h"
#include "engine/Application.h"
#include "errors/NotNull.h"
#include "services/IDeviceInfo.h"
#include "services/ILocalNotifications.h"
#include "services/IUrlOpener.h"
#include "time/IClock.h"

namespace Initialization::Tasks {

namespace {

namespace M = ::GameLogic::Modules;
using Platform::Di::Container;

// A scene component bound without ownership: the scene owns it.
template <typename T>
std::shared_ptr<T> Unowned(T& component) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &component);
}

}  // namespace

std::vector<std::string> InitSceneTask::BindingOrder() {
    return {"UIManager",          "TimeSkipService",     "AnalyticEventSender", "ScenarioExecutor", "ScenarioFactory",
            "RateUsModule",       "SystemNotifications",
            "CardDataFactory",    "DynamicModelsFactory", "RewardsDataFactory", "WorldPanelModel",
            "RateUsModel",        "SettingsModel",       "PlayerInfoModel",     "ManagersScreenModel",
            // The battle-pass screen and its premium offer.
            "BattlePassScreenModel", "BattlePassOfferModel",
            // The event screen, its info dialog and the event world's exit dialog.
            "EventScreenModel", "EventInfoModel", "EventExitModel",
            // The boost offer.
            "CommercialOfferModel",
            // The new kingdom dialog.
            "NewKingdomModel",
            // The production screen.
            "ProductionScreenModel",
            // The shop tab.
            "ShopScreenModel",
            // The kingdom tab.
            "KingdomModel", "KingdomCreator",
            // The top bar and the tab bar.
            "CommonScreenModel",
#if BRINDLEMOOR_CHEATS
            // The developer's cheat screen, in the cheat build only.
            "CheatScreenModel",
#endif
    };
}

void InitSceneTask::OnExecute() {
    auto& ui = *Platform::NotNull(_uiContainer, "uiContainer");
    _objects.Watch(*_context->Resolve<IWorldReloader>());

    auto uiManager = _context->Resolve<UI::Core::IUIManager>();
    ui.BindInstance<UI::Core::IUIManager>(uiManager);
    // The time-skip dialog's service listens from now on.
    (void)ui.Resolve<Modules::TimeSkip::TimeSkipService>();

    ui.Bind<NewLogic::ClientServices::AnalyticEventSender>([](Container& c) {
        return std::make_shared<NewLogic::ClientServices::AnalyticEventSender>(
            c.Resolve<NewLogic::Analytics::AnalyticsService>(), c.Resolve<M::Researchers::IResearchersModule>(),
            c.Resolve<M::Resource::IResourceModule>(), c.Resolve<M::Missions::IMissionsModule>(),
            c.Resolve<M::Industries::IIndustryModule>(), c.Resolve<M::Generators::GeneratorsModule>(),
            c.Resolve<M::Trade::ITradeModule>(), c.Resolve<::Utils::MessageBus::IMessageBus>(),
            c.Resolve<M::Rank::IRankModule>(), c.Resolve<M::Caravan::ICaravanModule>(),
            c.TryResolve<M::BattlePass::IBattlePassModule>(), c.Resolve<UI::Core::IUIManager>());
    });
    (void)ui.Resolve<NewLogic::ClientServices::AnalyticEventSender>();

    auto& executor = _objects.Create("ScenarioExecutor").AddComponent<Scenarios::ScenarioExecutor>();
    _scenarioExecutor = executor;
    ui.BindInstance<Scenarios::ScenarioExecutor, Scenarios::IScenarioExecutor>(Unowned(executor));
    ui.Bind<Modules::Scenarios::ScenarioFactory, Modules::Scenarios::IScenarioFactory>([](Container& c) {
        return std::make_shared<Modules::Scenarios::ScenarioFactory>(c.shared_from_this(), c.Resolve<Scenarios::IScenarioExecutor>(),
                                                                     c.Resolve<UI::Core::IUIManager>());
    });
    // The rate-us module watches its trigger from now on (a world without a review prompt has none).
    if (ui.TryResolve<Platform::Services::IReviewPrompt>()) {
        ui.Bind<Modules::RateUs::RateUsModule, Modules::RateUs::IRateUsModule>([worldId = _worldId](Container& c) {
            return Modules::RateUs::RateUsModule::Create(
                c.Resolve<PlayerState::CommonState>(), c.Resolve<M::Rank::IRankModule>(), c.Resolve<Modules::Scenarios::IScenarioFactory>(),
                *c.Resolve<M::Generators::GeneratorsModule>(), *c.Resolve<Balance::GameBalance>(), worldId,
                c.Resolve<Platform::Services::IReviewPrompt>());
        });
        (void)ui.Resolve<Modules::RateUs::IRateUsModule>();
    }

    auto& notifications = _objects.Create(Notifications::SystemNotifications::ObjectName)
                              .AddComponent<Notifications::SystemNotifications>();
    notifications.Init(ui.Resolve<M::Missions::IMissionsModule>(), ui.Resolve<M::Generators::GeneratorsModule>(),
                       ui.Resolve<M::Events::IEventScheduleModule>(), ui.Resolve<M::IFeaturesModule>(),
                       ui.Resolve<M::Store::IFreeGachaGenerator>(), ui.Resolve<Platform::IClock>(),
                       ui.Resolve<Settings::GameSettingsData>(), ui.Resolve<Platform::Services::ILocalNotifications>());
    // Made through a factory (resolved at once) so that the screen container's Dispose ends it.
    ui.Bind<Notifications::SystemNotifications>([component = &notifications](Container&) { return Unowned(*component); });
    (void)ui.Resolve<Notifications::SystemNotifications>();

    ui.Bind<UI::Models::Managers::CardDataFactory, UI::Models::Managers::ICardDataFactory>([](Container& c) {
        return std::make_shared<UI::Models::Managers::CardDataFactory>(c.Resolve<std::vector<Balance::ResearcherData>>());
    });

    BindDialogFactories(ui);

    uiManager->Bind(std::make_shared<UI::Screens::WorldPanel::WorldPanelModel>(_worldId.ToString(), [] {
        Platform::Engine::Application::Current().Quit();
    }));

    BindDialogModels(ui, *uiManager);
    BindBattlePassModels(ui, *uiManager);
    BindEventModels(ui, *uiManager);
    BindBoostOffer(ui, *uiManager);
    BindNewKingdomModel(ui, *uiManager);
    BindProductionScreenModel(ui, *uiManager);
    BindShopModel(ui, *uiManager);
    BindKingdom(ui, *uiManager);
    BindCommonScreenModel(ui, *uiManager);
#if BRINDLEMOOR_CHEATS
    uiManager->Bind(std::make_shared<Cheats::CheatScreenModel>(ui.shared_from_this()));
#endif
}

void InitSceneTask::BindDialogFactories(Container& ui) {
    namespace F = UI::Models::Factories;
    // The factory holds its container weakly: the container owns the factory.
    ui.Bind<F::DynamicModelsFactory>([](Container& c) { return std::make_shared<F::DynamicModelsFactory>(c.shared_from_this()); });
    (void)ui.Resolve<F::DynamicModelsFactory>();
    ui.Bind<F::RewardsDataFactory>([](Container& c) {
        return std::make_shared<F::RewardsDataFactory>(c.Resolve<M::Researchers::IResearchersModule>());
    });
}

void InitSceneTask::BindDialogModels(Container& ui, UI::Core::IUIManager& uiManager) {
    namespace Models = UI::Models;
    // The rate-us dialog needs the world's rate-us module; a world without one has no such dialog.
    if (ui.TryResolve<Modules::RateUs::IRateUsModule>()) {
        ui.Bind<Models::RateUs::RateUsModel>([](Container& c) {
            return std::make_shared<Models::RateUs::RateUsModel>(c.Resolve<Modules::RateUs::IRateUsModule>());
        });
        uiManager.Bind(ui.Resolve<Models::RateUs::RateUsModel>());
    }
    uiManager.Bind(std::make_shared<Models::Settings::SettingsModel>(ui.Resolve<Settings::GameSettingsData>(),
                                                                     ui.Resolve<Platform::Services::IDeviceInfo>(),
                                                                     ui.Resolve<Platform::Services::IUrlOpener>()));
    ui.Bind<Models::PlayerInfo::PlayerInfoModel>([](Container& c) {
        return std::make_shared<Models::PlayerInfo::PlayerInfoModel>(
            c.Resolve<M::Rank::IRankModule>(), c.Resolve<M::Missions::IMissionsModule>(), c.Resolve<IWorldReloader>());
    });
    uiManager.Bind(ui.Resolve<Models::PlayerInfo::PlayerInfoModel>());
    ui.Bind<Models::Managers::ManagersScreenModel>([](Container& c) {
        return std::make_shared<Models::Managers::ManagersScreenModel>(c.Resolve<M::Researchers::IResearchersModule>(),
                                                                       c.Resolve<Models::Managers::ICardDataFactory>(),
                                                                       c.Resolve<Models::Factories::DynamicModelsFactory>());
    });
    uiManager.Bind(ui.Resolve<Models::Managers::ManagersScreenModel>());
}

// Only a world with a battle pass (the installer binds one with the balance's battle-pass config)
// has its screen; the purchases and the reward presentation it needs must be bound as well.
void InitSceneTask::BindBattlePassModels(Container& ui, UI::Core::IUIManager& uiManager) {
    namespace BP = UI::Screens::BattlePass;
    if (!ui.TryResolve<M::BattlePass::IBattlePassModule>() || !ui.TryResolve<Modules::Scenarios::IScenarioFactory>() ||
        !ui.TryResolve<Modules::Rewards::IRewardViewService>())
        return;
    ui.Bind<BP::BattlePassScreenModel>([](Container& c) {
        return std::make_shared<BP::BattlePassScreenModel>(
            c.Resolve<M::BattlePass::IBattlePassModule>(), c.Resolve<M::Researchers::IResearchersModule>(),
            *c.Resolve<Balance::BattlepassConfigData>(), *c.Resolve<Balance::SpecOpsSystemData>(),
            c.Resolve<Modules::Scenarios::IScenarioFactory>(), c.Resolve<M::Gacha::IGachaModule>(),
            c.Resolve<UI::Models::Factories::RewardsDataFactory>(), c.Resolve<Modules::Rewards::IRewardViewService>(),
            c.Resolve<NewLogic::Analytics::AnalyticsService>());
    });
    ui.Bind<BP::BattlePassOfferModel>([](Container& c) {
        auto model = std::make_shared<BP::BattlePassOfferModel>();
        model->Inject(*c.Resolve<M::Store::IStoreModule>(), c.Resolve<Modules::Scenarios::IScenarioFactory>(),
                      c.Resolve<M::BattlePass::IBattlePassModule>(), c.Resolve<NewLogic::Analytics::AnalyticsService>());
        return model;
    });
    uiManager.Bind(ui.Resolve<BP::BattlePassScreenModel>());
    uiManager.Bind(ui.Resolve<BP::BattlePassOfferModel>());
}


// Every world binds the event screen and the exit dialog; the info dialog, which shows the paid
// rewards, only when the reward presentation is bound.
void InitSceneTask::BindEventModels(Container& ui, UI::Core::IUIManager& uiManager) {
    namespace Ev = UI::Screens::Events;
    ui.Bind<Ev::EventScreenModel>([](Container& c) {
        return std::make_shared<Ev::EventScreenModel>(c.Resolve<PlayerState::State>(), c.Resolve<M::Events::IEventScheduleModule>(),
                                                      c.Resolve<IWorldReloader>(), c.Resolve<NewLogic::Analytics::AnalyticsService>());
    });
    uiManager.Bind(ui.Resolve<Ev::EventScreenModel>());
    if (ui.TryResolve<Modules::Rewards::IRewardViewService>()) {
        ui.Bind<Ev::EventInfoModel>([](Container& c) {
            return std::make_shared<Ev::EventInfoModel>(
                c.Resolve<M::Events::IEventScheduleModule>(), c.Resolve<M::Events::IEventLeaderboardsModule>(),
                c.Resolve<M::Resource::IResourceModule>(), c.Resolve<Balance::MiscData>(),
                c.Resolve<NewLogic::Analytics::AnalyticsService>(), c.Resolve<PlayerState::State>(),
                c.Resolve<Modules::Rewards::IRewardViewService>());
        });
        uiManager.Bind(ui.Resolve<Ev::EventInfoModel>());
    }
    ui.Bind<Ev::EventExitModel>([](Container& c) {
        return std::make_shared<Ev::EventExitModel>(c.Resolve<M::Events::IEventScheduleModule>(), c.Resolve<IWorldReloader>(),
                                                    c.Resolve<NewLogic::Analytics::AnalyticsService>());
    });
    uiManager.Bind(ui.Resolve<Ev::EventExitModel>());
}

// The boost offer pays with an ad through the purchase scenario; a world without a scenario
// factory has no boost offer. Its battle-pass banner needs the battle pass (none in an event world).
void InitSceneTask::BindBoostOffer(Container& ui, UI::Core::IUIManager& uiManager) {
    using UI::Screens::Boost::CommercialOfferModel;
    if (!ui.TryResolve<Modules::Scenarios::IScenarioFactory>()) return;
    ui.Bind<CommercialOfferModel>([](Container& c) {
        return std::make_shared<CommercialOfferModel>(c.Resolve<M::Boost::IBoostModule>(), c.TryResolve<M::BattlePass::IBattlePassModule>(),
                                                      c.Resolve<Modules::Scenarios::IScenarioFactory>(),
                                                      c.Resolve<NewLogic::Analytics::AnalyticsService>());
    });
    uiManager.Bind(ui.Resolve<CommercialOfferModel>());
}

// The new kingdom dialog hands the rank-up to the reward presentation; a world without one has no
// such dialog.
void InitSceneTask::BindNewKingdomModel(Container& ui, UI::Core::IUIManager& uiManager) {
    using UI::Screens::NewKingdom::NewKingdomModel;
    if (!ui.TryResolve<Modules::Rewards::IRewardViewService>()) return;
    ui.Bind<NewKingdomModel>([](Container& c) {
        return std::make_shared<NewKingdomModel>(c.Resolve<M::Gacha::IGachaModule>(), c.Resolve<M::Rank::IRankModule>(),
                                                 c.Resolve<UI::Models::Factories::RewardsDataFactory>(),
                                                 c.Resolve<Modules::Rewards::IRewardViewService>());
    });
    uiManager.Bind(ui.Resolve<NewKingdomModel>());
}

// The production screen's model, for the life of the world's screens. Its mission collect shows
// what it paid through the reward presentation; a world without one has no production screen yet.
void InitSceneTask::BindProductionScreenModel(Container& ui, UI::Core::IUIManager& uiManager) {
    using UI::Screens::ProductionScreen::ProductionScreenModel;
    if (!ui.TryResolve<Modules::Rewards::IRewardViewService>()) return;
    ui.Bind<ProductionScreenModel>([](Container& c) { return ProductionScreenModel::Create(c); });
    uiManager.Bind(ui.Resolve<ProductionScreenModel>());
}

// The shop pays through the purchase scenario and shows chests on the reward screen: a world
// without them has no shop model. The battle pass is optional (no banner without one).
void InitSceneTask::BindShopModel(Container& ui, UI::Core::IUIManager& uiManager) {
    using UI::Screens::Shop::ShopScreenModel;
    if (!ui.TryResolve<Modules::Scenarios::IScenarioFactory>() || !ui.TryResolve<Modules::Rewards::IRewardViewService>()) return;
    ui.Bind<ShopScreenModel>([](Container& c) { return ShopScreenModel::Create(c); });
    uiManager.Bind(ui.Resolve<ShopScreenModel>());
}

// The kingdom tab's model, in every world, and the world's kingdom background when the game's
// template registry is bound (the background is made at once and destroyed with the screen
// container).
void InitSceneTask::BindKingdom(Container& ui, UI::Core::IUIManager& uiManager) {
    using Logic::Models::Game::Kingdom::KingdomCreator;
    using Logic::Models::Game::Kingdom::KingdomModel;
    ui.Bind<KingdomModel>([](Container& c) {
        return std::make_shared<KingdomModel>(c.Resolve<Balance::MiscData>(), c.Resolve<M::Generators::GeneratorsModule>(),
                                              c.Resolve<M::Trade::ITradeModule>(), c.Resolve<Scenarios::IScenarioExecutor>(),
                                              c.Resolve<NewLogic::Analytics::AnalyticsService>());
    });
    uiManager.Bind(ui.Resolve<KingdomModel>());
    if (!ui.TryResolve<Platform::Ui::TemplateRegistry>()) return;
    ui.Bind<KingdomCreator>([](Container& c) {
        // The registry is the root's instance: it outlives every world's creator.
        return std::make_shared<KingdomCreator>(c.Resolve<M::Generators::GeneratorsModule>(),
                                                c.Resolve<::Game::Assets::IGameResourcesManager>(),
                                                *c.Resolve<Platform::Ui::TemplateRegistry>());
    });
    (void)ui.Resolve<KingdomCreator>();
}

void InitSceneTask::BindCommonScreenModel(Container& ui, UI::Core::IUIManager& uiManager) {
    using UI::Models::CommonScreen::CommonScreenModel;
    ui.Bind<CommonScreenModel>([](Container& c) {
        return std::make_shared<CommonScreenModel>(CommonScreenModel::Services{
            c.Resolve<Scenarios::IScenarioExecutor>(), c.Resolve<M::Resource::IResourceModule>(),
            c.Resolve<M::Researchers::IResearchersModule>(), c.Resolve<M::Rank::IRankModule>(), c.Resolve<M::IFeaturesModule>(),
            c.Resolve<M::Events::IEventScheduleModule>(), c.Resolve<M::Trade::ITradeModule>(),
            c.Resolve<NewLogic::Analytics::AnalyticsService>(), c.Resolve<Balance::MiscData>()});
    });
    uiManager.Bind(ui.Resolve<CommonScreenModel>());
}

}  // namespace Initialization::Tasks
