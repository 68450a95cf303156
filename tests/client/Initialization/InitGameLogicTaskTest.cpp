/*
 * Starts a world's game logic and then the client systems over it, with shipped balance data and
 * fake store, ads and reloader, and checks what the start sets up and what a world reset takes
 * down. The fixture fills one `world` container with the services; `Start` runs
 * `InitGameLogicTask` and hands it to `InitClientSystemsTask`. Tests then look into the logic
 * container and its child for the screens, or raise the reloader's `Reset` event by hand. The
 * order matters both ways: logic comes before client systems at the start, and screens go before
 * logic at the reset.
 */
#include "Initialization/Tasks/InitGameLogicTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/Purchase/IPurchaseModule.h"
#include "GameLogic/StateFactory.h"
#include "Initialization/IWorldReloader.h"
#include "Initialization/Tasks/InitClientSystemsTask.h"
#include "PluginsIntegration/Ads/AdsMediationProvider.h"
#include "PluginsIntegration/Payments/IapProvider.h"
#include "Localization/LocalizationFacade.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "errors/Error.h"
#include "rx/IDisposable.h"
#include "services/FakeAnalyticsSink.h"
#include "services/FakeDeviceInfo.h"
#include "services/FakeRewardedAds.h"
#include "services/FakeStoreBilling.h"
#include "../../core/support/FakeCrashReporter.h"
#include "support/FakeWorldReloader.h"
#include "support/ShippedContent.h"
#include "support/TableLocalesProvider.h"
#include "time/ManualClock.h"

namespace Initialization::Tasks {
namespace {

// Notes its name when its container disposes it.
class Probe final : public Platform::Rx::IDisposable {
public:
    // Keeps a reference to `trace`, so the vector must still exist when the container disposes the
    // probe.
    Probe(std::vector<std::string>& trace, std::string name) : _trace(trace), _name(std::move(name)) {}
    void Dispose() override { _trace.push_back(_name); }

private:
    std::vector<std::string>& _trace;
    std::string _name;
};

// Counts the frame drivers by object name. Only root objects of the current application are looked
// at, so one placed under a parent would not be counted.
int CountUpdatables() {
    int count = 0;
    for (const auto& root : Platform::Engine::Application::Current().Graph().Roots())
        if (root->Name() == "Updatable") ++count;
    return count;
}

class InitGameLogicTaskTest : public testing::Test {
protected:
    InitGameLogicTaskTest() {
        // The body runs after all members are built, so the balance and the clock are ready here.
        // The state is made from the same balance the tests give to the task.
        state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *clock));

        auto analytics = std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>());
        world->BindInstance<NewLogic::Analytics::AnalyticsService>(analytics);
        world->BindInstance<Platform::ManualClock, Platform::IClock>(clock);
        world->BindInstance<Support::FakeWorldReloader, IWorldReloader>(reloader);
        world->BindInstance<Platform::Services::FakeStoreBilling, Platform::Services::IStoreBilling>(billing);
        world->BindInstance<Platform::Services::FakeDeviceInfo, Platform::Services::IDeviceInfo>(
            std::make_shared<Platform::Services::FakeDeviceInfo>());
        ads->Init(true);
        world->BindInstance<PluginsIntegration::Ads::AdsMediationProvider, PluginsIntegration::Ads::IAdsProvider>(ads);
    }

    // The game logic, then the client systems over it.
    void Start(std::shared_ptr<PlayerState::State> withState) {
        // Balance and state must be set before `Run`, which fails without a state. The `ASSERT`
        // after it keeps the client systems from starting over unfinished logic, but it leaves
        // only this helper: the calling test goes on.
        logic.SetBalance(balance);
        logic.SetState(std::move(withState));
        logic.Run(world);
        ASSERT_TRUE(logic.IsDone());
        client.SetRequirement(logic);
        client.Run(world);
        ASSERT_TRUE(client.IsDone());
    }

    Platform::Engine::HeadlessApplication app;
    // Stays in place for the whole test, so texts can be looked up while the world starts and
    // while it is reset.
    Localization::ScopedLocalizationFacade localization{Support::LoadedStore({})};
    std::shared_ptr<Platform::ManualClock> clock =
        std::make_shared<Platform::ManualClock>(Platform::DateTime(2026, 5, 1, 0, 0, 0, Platform::DateTimeKind::Utc));
    std::shared_ptr<Balance::GameBalance> balance = CoreTests::ShippedBalance("Balance/main");
    // Must stay above `logic`, which takes it in its initialiser: members are built in the order
    // they are declared. The same goes for `rewardedAds` and `ads`.
    std::shared_ptr<Balance::Events::EventsConfig> events = std::make_shared<Balance::Events::EventsConfig>(
        Balance::Events::EventsConfig::FromJson(CoreTests::ShippedText("Balance/EventsConfig")));
    std::shared_ptr<PlayerState::State> state;
    std::shared_ptr<Support::FakeWorldReloader> reloader = std::make_shared<Support::FakeWorldReloader>();
    std::shared_ptr<Platform::Services::FakeStoreBilling> billing = std::make_shared<Platform::Services::FakeStoreBilling>();
    std::shared_ptr<Platform::Services::FakeRewardedAds> rewardedAds = std::make_shared<Platform::Services::FakeRewardedAds>();
    std::shared_ptr<PluginsIntegration::Ads::AdsMediationProvider> ads = std::make_shared<PluginsIntegration::Ads::AdsMediationProvider>(
        rewardedAds, std::make_shared<Platform::Services::FakeAnalyticsSink>(), "");
    std::shared_ptr<Platform::Di::Container> world = std::make_shared<Platform::Di::Container>();
    InitGameLogicTask logic{InitGameLogicTask::SelectorFor(TypedEntities::WorldId::Main()), events};
    InitClientSystemsTask client;
};

TEST_F(InitGameLogicTaskTest, StartsTheWorldWithItsStoreAdapterUnderWhichPurchasesResolve) {
    Start(state);
    const auto& modules = logic.GameModules();
    ASSERT_NE(modules, nullptr);
    EXPECT_TRUE(modules->IsMainWorld());
    // The screens' container is a child of the logic container, so screens can resolve game
    // modules while logic does not see the screens' bindings.
    EXPECT_EQ(logic.UiContainer()->Parent(), modules->Container());
    // Exactly one driver: with a second one the world would be updated twice in each frame.
    EXPECT_EQ(CountUpdatables(), 1);

    auto& container = *modules->Container();
    const auto iap = container.Resolve<PluginsIntegration::Payments::IapProvider>();
    // The class and its interface must lead to one instance, or the store would be set up twice
    // and purchases could reach the wrong adapter.
    EXPECT_EQ(container.Resolve<PluginsIntegration::Payments::IIapProvider>(), iap);
    EXPECT_EQ(billing->Initializations.size(), 1u);  // the store's initialisation started at once
    EXPECT_NE(logic.UiContainer()->Resolve<GameLogic::Modules::Purchase::IPurchaseModule>(), nullptr);
}

TEST_F(InitGameLogicTaskTest, WithoutAStateOrItsMainWorldTheTaskFails) {
    // The main world is taken from a copy, so the fixture's own state stays whole.
    auto withoutMainWorld = std::make_shared<PlayerState::State>(*state);
    withoutMainWorld->MainWorld = nullptr;
    // A missing state and a state without its main world are the same failure to the task, with
    // the same message.
    for (const auto& given : {std::shared_ptr<PlayerState::State>(), withoutMainWorld}) {
        InitGameLogicTask task(InitGameLogicTask::SelectorFor(TypedEntities::WorldId::Main()), events);
        task.SetBalance(balance);
        task.SetState(given);
        try {
            task.Run(world);
            // Reached only if `Run` returns normally, which would otherwise let the case pass
            // without checking anything.
            ADD_FAILURE() << "no failure";
        } catch (const Platform::Error& error) {
            EXPECT_STREQ(error.what(), "No state found!");
        }
        EXPECT_FALSE(task.IsDone());
        // A failed start must leave no handler on the event, or a later reset would call into a
        // task that never set up its world.
        EXPECT_EQ(reloader->Reset.HandlerCount(), 0u);
    }
}

TEST_F(InitGameLogicTaskTest, AWorldResetReleasesScreensThenLogicAndDropsTheFrameDriverAndAWaitingAd) {
    Start(state);
    std::vector<std::string> trace;
    auto& logicContainer = *logic.GameModules()->Container();
    // Each container gets a probe of its own. It is resolved at once, because a container can only
    // dispose an instance that has been made.
    logic.UiContainer()->Bind<Probe>([&trace](Platform::Di::Container&) { return std::make_shared<Probe>(trace, "screens"); });
    (void)logic.UiContainer()->Resolve<Probe>();
    logicContainer.Bind<Probe>([&trace](Platform::Di::Container&) { return std::make_shared<Probe>(trace, "logic"); });
    (void)logicContainer.Resolve<Probe>();
    const auto iap = logicContainer.Resolve<PluginsIntegration::Payments::IapProvider>();
    // The store answers, so the adapter is really initialised before the reset and the later
    // `false` shows a change.
    billing->AnswerInitialized();
    ASSERT_TRUE(iap->IsInitialized());
    int adAnswers = 0;
    // The ad is left unanswered, so its callback is still waiting when the reset comes.
    ads->ShowRewardedVideo(TypedEntities::AdPlacement("x2"), [&adAnswers](bool, const std::optional<std::string>&) { ++adAnswers; });

    reloader->Reset.Raise();
    // Screens first, since they use the logic: in the other order they would for a moment stand on
    // modules already disposed.
    EXPECT_EQ(trace, (std::vector<std::string>{"screens", "logic"}));
    EXPECT_FALSE(iap->IsInitialized());  // disposed with the logic container
    EXPECT_EQ(billing->Listener, nullptr);
    // The reward arrives after the reset. The callback must have been dropped, as it would
    // otherwise act on a world that is gone.
    rewardedAds->Reward("x2");
    EXPECT_EQ(adAnswers, 0);
    // The driver is counted after a frame has passed, so a removal that takes effect only during
    // the frame is seen as well.
    app.Frame(0.1);
    EXPECT_EQ(CountUpdatables(), 0);

    // Once only: the handler has let go of the event.
    reloader->Reset.Raise();
    // Still the two entries from the first reset: nothing was disposed a second time.
    EXPECT_EQ(trace.size(), 2u);
    EXPECT_EQ(reloader->Reset.HandlerCount(), 0u);
}

}  // namespace
}  // namespace Initialization::Tasks
