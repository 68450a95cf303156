/*
 * Starts a whole game world over an in-process backend and checks what InitSceneTask left behind:
 * services in the screen container, models bound to the fake UI manager, and root objects in the
 * scene. SetUp steps frames until the first world has started; the cases then read the container,
 * the manager's recorded calls or the object names. Several cases go on to load the event world
 * "orchard_fair" and compare the two. For that they clear the recorded calls where they count
 * them, run one frame for the deferred destruction, and step until the started count reaches 2.
 */
#include "Initialization/Tasks/InitSceneTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Cheats/CheatScreenModel.h"
#include "Launch.h"
#include "Localization/LocalizationFacade.h"
#include "LoopbackBackend.h"
#include "NewLogic/ClientServices/AnalyticEventSender.h"
#include "Notifications/SystemNotifications.h"
#include "Scenarios/IScenarioExecutor.h"
#include "TypedEntities/WorldId.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "UI/Models/Managers/ICardDataFactory.h"
#include "UI/Models/Managers/ManagersScreenModel.h"
#include "UI/Models/PlayerInfo/PlayerInfoModel.h"
#include "UI/Models/Settings/SettingsModel.h"
#include "UI/Screens/WorldPanel/WorldPanelModel.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "UI/Screens/BattlePass/BattlePassOfferModel.h"
#include "Modules/Offers/OfferPurchase.h"
#include "UI/Screens/Boost/CommercialOfferModel.h"
#include "UI/Screens/Offers/IOfferDataFactory.h"
#include "UI/Screens/Shop/ShopScreenModel.h"
#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "UI/Screens/BattlePass/BattlePassScreenModel.h"
#include "UI/Screens/Events/EventExitModel.h"
#include "UI/Screens/Events/EventInfoModel.h"
#include "UI/Screens/Events/EventScreenModel.h"
#include "UI/Screens/NewKingdom/NewKingdomModel.h"
#include "Logic/Models/Game/Kingdom/KingdomModel.h"
#include "Modules/RateUs/IRateUsModule.h"
#include "Modules/Rewards/RewardsService.h"
#include "Modules/Scenarios/ScenarioFactory.h"
#include "Modules/TimeSkip/TimeSkipService.h"
#include "UI/Models/RateUs/RateUsModel.h"
#include "UI/Screens/ProductionScreen/ProductionScreenModel.h"
#include "UI/Screens/Shop/ShopScreenModel.h"
#include "support/FakeRewardViewService.h"
#include "support/FakeScenarioFactory.h"
#include "support/TableLocalesProvider.h"

namespace Initialization {
namespace {

using Tasks::InitSceneTask;

// The main world's start-up over the in-process backend; each case then looks at the world graph.
class InitSceneTaskTest : public testing::Test {
protected:
    // Start-up spans many frames, so the launch is stepped until its first world reports started.
    // If that does not happen, the fatal assertion keeps the test body from running on a
    // half-built world.
    void SetUp() override {
        launch = std::make_unique<Testing::Launch>(services, backend.Address());
        ASSERT_TRUE(Testing::StepUntil(app, services, [&] { return launch->worldsStarted == 1; }));
    }
    // How many live root objects carry this name.
    std::size_t Objects(const std::string& name) const {
        std::size_t count = 0;
        // The comparison adds 1 for a match and 0 otherwise. Only root objects are visited, so a
        // child with the same name is not counted.
        for (std::size_t i = 0; i < app.RootCount(); ++i) count += app.Root(i).Name() == name;
        return count;
    }
    std::shared_ptr<Platform::Di::Container> UiContainer() const {
        // Goes through the current runner at each call, so after a world change it yields the new
        // world's container. A pointer kept from before the change would still refer to the old
        // one.
        return launch->owner->Runner()->FindTask<Tasks::InitGameLogicTask>()->UiContainer();
    }

    Platform::Engine::HeadlessApplication app;
    Platform::ScopedEngineLogCapture log;
    Localization::ScopedLocalizationFacade localization{Support::LoadedStore({})};
    Testing::LoopbackBackend backend;
    Testing::AppServices services;
    // Null until SetUp. As the last member it is destroyed first, while the services, the backend
    // and the application it was started with still exist.
    std::unique_ptr<Testing::Launch> launch;
};

TEST_F(InitSceneTaskTest, BindsTheSceneServicesInItsOrderAndEachResolvesInTheScreenContainer) {
    // Pins the declared order by name, so inserting or moving a binding has to be repeated here.
    // The cheat model is the last entry and is present only in builds with cheats.
    EXPECT_EQ(InitSceneTask::BindingOrder(),
              (std::vector<std::string>{"UIManager", "TimeSkipService", "AnalyticEventSender", "ScenarioExecutor", "ScenarioFactory",
                                        "RateUsModule", "SystemNotifications",
                                        "CardDataFactory", "DynamicModelsFactory", "RewardsDataFactory", "WorldPanelModel",
                                         "RateUsModel", "SettingsModel", "PlayerInfoModel", "ManagersScreenModel",
                                         "BattlePassScreenModel", "BattlePassOfferModel",
                                         "EventScreenModel", "EventInfoModel", "EventExitModel", "CommercialOfferModel",
                                         "NewKingdomModel", "ProductionScreenModel", "ShopScreenModel",
                                         "KingdomModel", "KingdomCreator", "CommonScreenModel",
#if BRINDLEMOOR_CHEATS
                                         "CheatScreenModel",
#endif
              }));
    const auto ui = UiContainer();
    // Compares addresses, which shows that the container hands out the launch's own fake manager
    // and not a second one. The recorded calls read further down depend on that.
    EXPECT_EQ(ui->Resolve<UI::Core::IUIManager>().get(), launch->screens);
    EXPECT_NE(ui->TryResolve<NewLogic::ClientServices::AnalyticEventSender>(), nullptr);
    const auto task = launch->owner->Runner()->FindTask<InitSceneTask>();
    // Stops here on null, so the next comparison is made against a real executor.
    ASSERT_NE(task->ScenarioExecutor(), nullptr);
    EXPECT_EQ(ui->Resolve<Scenarios::IScenarioExecutor>().get(), task->ScenarioExecutor());
    EXPECT_NE(ui->TryResolve<Notifications::SystemNotifications>(), nullptr);
    EXPECT_NE(ui->TryResolve<UI::Models::Managers::ICardDataFactory>(), nullptr);
    EXPECT_NE(ui->TryResolve<UI::Models::Factories::DynamicModelsFactory>(), nullptr);
    EXPECT_NE(ui->TryResolve<UI::Models::Factories::RewardsDataFactory>(), nullptr);
    // Bound by the client systems task; every service it needs is there by now.
    EXPECT_NE(ui->TryResolve<UI::Screens::Offers::IOfferDataFactory>(), nullptr);
    // The world's own presentation services: the scenario factory, the reward presentation, the
    // rate-us module and the time-skip dialog's service.
    EXPECT_NE(std::dynamic_pointer_cast<Modules::Scenarios::ScenarioFactory>(ui->Resolve<Modules::Scenarios::IScenarioFactory>()), nullptr);
    // The cast checks the concrete class behind the interface: with no substitute supplied by the
    // fixture, the world has to bind its own service. A fake in this place would cast to null.
    EXPECT_NE(std::dynamic_pointer_cast<Modules::Rewards::RewardsService>(ui->Resolve<Modules::Rewards::IRewardViewService>()), nullptr);
    EXPECT_NE(ui->TryResolve<Modules::RateUs::IRateUsModule>(), nullptr);
    EXPECT_NE(ui->TryResolve<Modules::TimeSkip::TimeSkipService>(), nullptr);
    // The screen models come after the services, in their order.
    std::vector<std::type_index> bound;
    // The fake manager records its calls in order, and other calls may sit between the binds.
    // Filtering by name keeps the relative order of the binds.
    for (const auto& call : launch->screens->Calls) {
        if (call.Name == "Bind") bound.push_back(call.Type);
    }
    // This is the order seen at run time, against the declared order checked above. KingdomCreator
    // appears in the names but not here, because it is not bound through the UI manager. That
    // leaves 16 models, or 17 with cheats.
    EXPECT_EQ(bound, (std::vector<std::type_index>{typeid(UI::Screens::WorldPanel::WorldPanelModel),
                                                   typeid(UI::Models::RateUs::RateUsModel),
                                                   typeid(UI::Models::Settings::SettingsModel),
                                                   typeid(UI::Models::PlayerInfo::PlayerInfoModel),
                                                   typeid(UI::Models::Managers::ManagersScreenModel),
                                                   typeid(UI::Screens::BattlePass::BattlePassScreenModel),
                                                   typeid(UI::Screens::BattlePass::BattlePassOfferModel),
                                                   typeid(UI::Screens::Events::EventScreenModel),
                                                   typeid(UI::Screens::Events::EventInfoModel),
                                                   typeid(UI::Screens::Events::EventExitModel),
                                                   typeid(UI::Screens::Boost::CommercialOfferModel),
                                                   typeid(UI::Screens::NewKingdom::NewKingdomModel),
                                                   typeid(UI::Screens::ProductionScreen::ProductionScreenModel),
                                                   typeid(UI::Screens::Shop::ShopScreenModel),
                                                   typeid(Logic::Models::Game::Kingdom::KingdomModel),
                                                   typeid(UI::Models::CommonScreen::CommonScreenModel),
#if BRINDLEMOOR_CHEATS
                                                   typeid(Cheats::CheatScreenModel),
#endif
              }));
}

// Compares the task graphs of two worlds in one session. The counts differ by one because the
// event world has no InitTutorialTask, which the search by name confirms; a changed number alone
// would not tell which task went missing.
TEST_F(InitSceneTaskTest, TheMainWorldHasNineTasksAnEventWorldEightAndAResetDropsThePerWorldObjects) {
    EXPECT_EQ(launch->owner->Runner()->TaskNames().size(), 9u);
    // Exactly one of each: a count of 2 would mean that an object was created twice. The names go
    // into the failure message because the loop shares one check.
    for (const char* name : {"ScenarioExecutor", "notifications", "TutorialExecutor"}) EXPECT_EQ(Objects(name), 1u) << name;

    // Loading a world only begins the change. The old objects are looked for after one frame and
    // before the next graph has created its own, so a count of 0 here proves the removal and is
    // not hidden by replacements.
    launch->owner->LoadWorld(TypedEntities::WorldId("orchard_fair"));
    app.Frame(0.05);  // the reset's destruction happens at the end of the frame, before the next graph
    for (const char* name : {"ScenarioExecutor", "notifications", "TutorialExecutor"}) EXPECT_EQ(Objects(name), 0u) << name;

    // The count covers the whole session, so the second world is reached at 2, not at 1.
    ASSERT_TRUE(Testing::StepUntil(app, services, [&] { return launch->worldsStarted == 2; }));
    const auto names = launch->owner->Runner()->TaskNames();
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(std::find(names.begin(), names.end(), "InitTutorialTask"), names.end());
    // Back to one, not two: the new world made its own executor and nothing of the first world's
    // was left over. The tutorial object stays at zero since its task is not in this graph.
    EXPECT_EQ(Objects("ScenarioExecutor"), 1u);
    EXPECT_EQ(Objects("notifications"), 1u);
    EXPECT_EQ(Objects("TutorialExecutor"), 0u);
}

// The main world has a battle pass, an event world none: only the main world binds its screen
// and its premium offer.
class InitSceneTaskBattlePassTest : public InitSceneTaskTest {
protected:
    // The fakes must be in the services before the base SetUp, because that call creates the
    // launch and runs the first world to its end. Set afterwards, they would come too late for the
    // bindings of that world.
    void SetUp() override {
        services.scenarios = std::make_shared<Support::FakeScenarioFactory>();
        services.rewardView = std::make_shared<Support::FakeRewardViewService>();
        InitSceneTaskTest::SetUp();
    }
    // Keeps call order and duplicates, so comparing the result with a two-element list also shows
    // that neither model was bound twice and that the screen comes before the offer.
    std::vector<std::type_index> BattlePassBinds() const {
        std::vector<std::type_index> bound;
        for (const auto& call : launch->screens->Calls)
            if (call.Name == "Bind" && (call.Type == typeid(UI::Screens::BattlePass::BattlePassScreenModel) ||
                                        call.Type == typeid(UI::Screens::BattlePass::BattlePassOfferModel)))
                bound.push_back(call.Type);
        return bound;
    }
};

TEST_F(InitSceneTaskBattlePassTest, EveryWorldWithPurchasesBindsTheBoostOfferAndTheOfferPurchase) {
    // Counts calls that equal both the name and the model type. The lambda reads the live list
    // each time, so it starts again from zero after a clear.
    const auto bound = [&] {
        return std::count(launch->screens->Calls.begin(), launch->screens->Calls.end(),
                          Support::FakeUIManager::Call{"Bind", typeid(UI::Screens::Boost::CommercialOfferModel)});
    };
    EXPECT_EQ(bound(), 1);
    // The purchase service is resolved from the container and not looked for among the binds,
    // since it is not a screen model.
    EXPECT_NE(UiContainer()->TryResolve<Modules::Offers::OfferPurchase>(), nullptr);
    // Drops the first world's calls. Without this the second check would see 1 + 1 = 2 binds and
    // could not tell which world made them.
    launch->screens->Calls.clear();
    launch->owner->LoadWorld(TypedEntities::WorldId("orchard_fair"));
    // Lets the old world's destruction finish before the next one is awaited.
    app.Frame(0.05);
    ASSERT_TRUE(Testing::StepUntil(app, services, [&] { return launch->worldsStarted == 2; }));
    EXPECT_EQ(bound(), 1);  // without a battle pass: its banner stays hidden
    // The container is fetched again here, so this is the event world's model. The offer is still
    // bound there, and only its banner depends on a battle pass.
    EXPECT_FALSE(UiContainer()->Resolve<UI::Screens::Boost::CommercialOfferModel>()->ShowBpBanner().Value());
}

TEST_F(InitSceneTaskBattlePassTest, EveryWorldWithPurchasesBindsTheShopWithItsSections) {
    const auto bound = [&] {
        return std::count(launch->screens->Calls.begin(), launch->screens->Calls.end(),
                          Support::FakeUIManager::Call{"Bind", typeid(UI::Screens::Shop::ShopScreenModel)});
    };
    EXPECT_EQ(bound(), 1);
    // A bound model could still be empty. At least one crystal item shows that the shop's sections
    // were filled when it was built.
    EXPECT_GT(UiContainer()->Resolve<UI::Screens::Shop::ShopScreenModel>()->StoreScreenData().Crystal().Items().Count(), 0u);
    launch->screens->Calls.clear();
    launch->owner->LoadWorld(TypedEntities::WorldId("orchard_fair"));
    app.Frame(0.05);
    ASSERT_TRUE(Testing::StepUntil(app, services, [&] { return launch->worldsStarted == 2; }));
    EXPECT_EQ(bound(), 1);
}

// The counterpart of the offer and shop cases: here the second world must bind nothing of the
// pair, so the expectation changes from the full list to an empty one.
TEST_F(InitSceneTaskBattlePassTest, OnlyAWorldWithABattlePassBindsItsScreenAndOffer) {
    const std::vector<std::type_index> both{typeid(UI::Screens::BattlePass::BattlePassScreenModel),
                                            typeid(UI::Screens::BattlePass::BattlePassOfferModel)};
    EXPECT_EQ(BattlePassBinds(), both);
    const auto model = UiContainer()->Resolve<UI::Screens::BattlePass::BattlePassScreenModel>();
    // A quest limit above zero shows that the model was built from real battle pass data and not
    // from defaults.
    EXPECT_EQ(model->Data().MaxQuests() > 0, true);

    launch->screens->Calls.clear();
    launch->owner->LoadWorld(TypedEntities::WorldId("orchard_fair"));
    app.Frame(0.05);
    ASSERT_TRUE(Testing::StepUntil(app, services, [&] { return launch->worldsStarted == 2; }));
    // The wait above matters for this check: before the second world has started, an empty list
    // would prove nothing.
    EXPECT_TRUE(BattlePassBinds().empty());
}

// With the reward presentation bound, the event info dialog's model joins the event screen's and
// the exit dialog's, in every world.
TEST_F(InitSceneTaskBattlePassTest, TheEventInfoDialogIsBoundWithTheRewardPresentation) {
    namespace Ev = UI::Screens::Events;
    // Collects the three event models in the order they were bound. Comparing whole lists catches
    // a missing model, a repeated one and a changed order in a single check.
    const auto eventBinds = [&] {
        std::vector<std::type_index> bound;
        for (const auto& call : launch->screens->Calls)
            if (call.Name == "Bind" && (call.Type == typeid(Ev::EventScreenModel) || call.Type == typeid(Ev::EventInfoModel) ||
                                        call.Type == typeid(Ev::EventExitModel)))
                bound.push_back(call.Type);
        return bound;
    };
    const std::vector<std::type_index> all{typeid(Ev::EventScreenModel), typeid(Ev::EventInfoModel), typeid(Ev::EventExitModel)};
    // The main world binds these too, although it is not an event itself, so the same list is
    // expected before and after the change of world.
    EXPECT_EQ(eventBinds(), all);
    launch->screens->Calls.clear();
    launch->owner->LoadWorld(TypedEntities::WorldId("orchard_fair"));
    app.Frame(0.05);
    ASSERT_TRUE(Testing::StepUntil(app, services, [&] { return launch->worldsStarted == 2; }));
    EXPECT_EQ(eventBinds(), all);
}

// The new kingdom dialog comes with the reward presentation, in every world, and shows by type.
TEST_F(InitSceneTaskBattlePassTest, TheNewKingdomDialogIsBoundWithTheRewardPresentation) {
    using UI::Screens::NewKingdom::NewKingdomModel;
    // Matches on the model's type, which is also the key the dialog is shown by.
    const auto bound = [&] {
        return std::count(launch->screens->Calls.begin(), launch->screens->Calls.end(),
                          Support::FakeUIManager::Call{"Bind", typeid(NewKingdomModel)});
    };
    EXPECT_EQ(bound(), 1);
    // The bind call alone says nothing about the container, so the model is resolved as well.
    EXPECT_NE(UiContainer()->TryResolve<NewKingdomModel>(), nullptr);
    // Starts the count afresh, so the final 1 belongs to the event world alone.
    launch->screens->Calls.clear();
    launch->owner->LoadWorld(TypedEntities::WorldId("orchard_fair"));
    app.Frame(0.05);
    ASSERT_TRUE(Testing::StepUntil(app, services, [&] { return launch->worldsStarted == 2; }));
    EXPECT_EQ(bound(), 1);
}

}  // namespace
}  // namespace Initialization
