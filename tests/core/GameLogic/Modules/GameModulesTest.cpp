/*
 * Builds whole game worlds from a balance and a save and checks their life from binding to
 * teardown. A world is constructed over a parent container, hooked to a frame driver by Start,
 * moved on by frames and released by Dispose or its destructor. The tests drive the frames and the
 * device clock separately, then read the results from the save, the recorded analytics events or a
 * journal written by probes. Teardown is checked through weak references and through frames sent
 * after the world is gone.
 */
#include "GameLogic/Modules/GameModules.h"
#include "GameLogic/Modules/Installers/DataInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "Analytics/Events/GameEvents/ProgressEvents.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/FrameUpdater.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Conditions/ConditionModule.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/OfflineSimulator.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Researchers/IResearchersQueries.h"
#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Store/IFreeGachaGenerator.h"
#include "GameLogic/Modules/Store/IResearcherGenerator.h"
#include "GameLogic/Modules/Rewards/RewardsApplier.h"
#include "GameLogic/Modules/TimeSkipModule.h"
#include "GameLogic/Modules/TimeWrapSimulator.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "GameLogic/Modules/Resource/IInternalResourceModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "GameLogic/Modules/Tutorial/ITutorialModule.h"
#include "GameLogic/StateFactory.h"
#include "Utils/MessageBus/MessageBus.h"
#include "Utils/Random/IRandomProvider.h"
#include "engine/HeadlessApplication.h"
#include "errors/Error.h"
#include "support/FakeCrashReporter.h"
#include "support/FakeUpdater.h"
#include "support/RecordingAnalyticsProvider.h"
#include "support/ShippedContent.h"
#include "support/WorldFixture.h"
#include "time/ManualClock.h"

namespace {

using GameLogic::Modules::GameModules;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Platform::Di::Container;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::TimeStamp;

// Counts two numbers as equal when neither is less than the other, so the comparison rests on the
// ordering alone.
bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

// Records its frames into a shared journal and whether it was released.
class Probe final : public GameLogic::Common::Updater::IUpdatable, public Platform::Rx::IDisposable {
public:
    // The clock is optional: with it a frame is logged with the world time at that moment, as in
    // "first at 0.5", without it as the bare name.
    Probe(std::string name, std::shared_ptr<std::vector<std::string>> journal,
          std::shared_ptr<GameLogic::Common::ITimeProvider> clock = nullptr)
        : _name(std::move(name)), _journal(std::move(journal)), _clock(std::move(clock)) {}
    void Update() override {
        _journal->push_back(_name + (_clock ? " at " + _clock->WorldTime().ToString() : ""));
    }
    void Dispose() override { _journal->push_back(_name + " disposed"); }

private:
    std::string _name;
    std::shared_ptr<std::vector<std::string>> _journal;
    std::shared_ptr<GameLogic::Common::ITimeProvider> _clock;
};

// Holds what a world is built from, so that a test can alter the save or the balance before
// calling MakeWorld. Each test gets a fresh fixture; worlds are locals of the test body and so are
// gone before the updater and the journal they use.
struct GameModulesTest : ::testing::Test {
    // A fixed start time that moves only when a test advances it, which makes the time away exact.
    std::shared_ptr<Platform::ManualClock> clock =
        std::make_shared<Platform::ManualClock>(DateTime(2026, 6, 1, 8, 0, 0, DateTimeKind::Utc));
    std::shared_ptr<Container> parent = std::make_shared<Container>();
    std::shared_ptr<CoreTests::RecordingAnalyticsProvider> analytics = std::make_shared<CoreTests::RecordingAnalyticsProvider>();
    std::shared_ptr<Balance::GameBalance> balance = CoreTests::MakeFixtureBalance();
    std::shared_ptr<PlayerState::State> state;
    std::shared_ptr<Balance::Events::EventsConfig> events = std::make_shared<Balance::Events::EventsConfig>();
    CoreTests::FakeUpdater updater;
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();

    // The analytics service and the clock go into the parent container, where a world finds what
    // it does not bind itself. The save is created here from the same balance and clock the worlds
    // will use.
    GameModulesTest() {
        auto service = std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>());
        service->AddProvider(analytics);
        parent->BindInstance<NewLogic::Analytics::AnalyticsService>(service);
        parent->BindInstance<Platform::IClock>(std::shared_ptr<Platform::IClock>(clock));
        state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *clock));
    }

    // Without arguments this builds the main world on the fake updater. The current values of
    // balance and state are read at the call, so tests that replace or spoil them must do so
    // first.
    std::unique_ptr<GameModules> MakeWorld(std::shared_ptr<PlayerState::WorldState> world = nullptr,
                                           GameLogic::Common::Updater::IUpdater* driver = nullptr) {
        return std::make_unique<GameModules>(parent, balance, state, events, world ? world : state->MainWorld,
                                             driver ? *driver : updater);
    }

    // Returns the minutes of all PlayTime events recorded so far, in order. An expectation
    // therefore covers the whole history and also shows that no extra event was sent.
    std::vector<int> PlayTimeMinutes() const {
        std::vector<int> minutes;
        for (const auto& e : analytics->EventsOf<NewLogic::Analytics::Events::GameEvents::PlayTime>())
            minutes.push_back(e->Minutes());
        return minutes;
    }
};

// Resolves every field type of a record from the container: fails on a missing or a doubled binding.
template <typename Owner>
void ExpectEveryFieldBound(Container& container) {
    // Unpacks the record's field list and calls the inner lambda once per field, by a fold over
    // the comma operator. Each call works out the type the field is bound under, so a field added
    // to the record is checked without a change here.
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    using Member = typename std::decay_t<decltype(field)>::MemberType;
                    using Bound = typename GameLogic::Modules::Installers::Detail::FieldBinding<Member>::Bound;
                    // The resolved value is dropped and only an exception fails the check. A null
                    // passes, as it must for tables the balance leaves out; the field name tells
                    // which binding failed.
                    EXPECT_NO_THROW((void)container.TryResolve<Bound>()) << field.Name;
                }(),
                ...);
        },
        Platform::Json::Fields<Owner>::List);
}

// The container is keyed by type, and most checks compare pointers: a module must receive the very
// object that belongs to the save or the balance, since writes to a copy would be lost.
TEST_F(GameModulesTest, BindsTheBalanceTheStateAndTheirFieldsByType) {
    auto world = MakeWorld();
    auto& c = *world->Container();

    EXPECT_EQ(c.Resolve<Balance::Events::EventsConfig>(), events);
    EXPECT_EQ(c.Resolve<Balance::GameBalance>(), balance);
    EXPECT_EQ(c.Resolve<std::vector<Balance::ResourceData>>().get(), &*balance->Resources);  // the table itself
    EXPECT_EQ(c.Resolve<Balance::MiscData>().get(), &*balance->MiscBalance);
    EXPECT_FALSE(c.Resolve<std::vector<Balance::AirDrop::CaravanData>>());  // absent table: absent value
    EXPECT_EQ(c.Resolve<PlayerState::State>(), state);
    EXPECT_EQ(c.Resolve<PlayerState::WorldState>(), state->MainWorld);
    EXPECT_EQ(c.Resolve<PlayerState::CommonState>(), state->Common);
    EXPECT_EQ(c.Resolve<PlayerState::Resource::ResourceStorage>(), state->MainWorld->Resources);
    EXPECT_EQ(c.Resolve<PlayerState::Resource::CommonResourceStorage>(), state->Common->CommonResources);
    EXPECT_EQ(c.Resolve<PlayerState::Statistic::StatState>(), state->Common->Stats);
    EXPECT_EQ(c.Resolve<PlayerState::WorldTimeState>(), state->MainWorld->Time);
    EXPECT_EQ(*c.Resolve<TypedEntities::Level>(), TypedEntities::Level::One());  // a copy of the rank
    EXPECT_FALSE(*c.Resolve<bool>());
    ExpectEveryFieldBound<Balance::GameBalance>(c);
    ExpectEveryFieldBound<PlayerState::CommonState>(c);
    ExpectEveryFieldBound<PlayerState::WorldState>(c);

    auto bus = c.Resolve<Utils::MessageBus::MessageBus>();
    // The concrete bus is cast to its interface before the addresses are compared, because a base
    // part may lie at another address than the whole object. Equal pointers show that both
    // bindings lead to one bus.
    EXPECT_EQ(c.Resolve<Utils::MessageBus::IMessageBus>().get(), static_cast<Utils::MessageBus::IMessageBus*>(bus.get()));
    EXPECT_TRUE(c.Resolve<Utils::Random::IRandomProvider>());
    EXPECT_EQ(c.Resolve<GameLogic::Common::ITimeProvider>().get(),
              static_cast<GameLogic::Common::ITimeProvider*>(c.Resolve<GameLogic::Common::TimeProvider>().get()));
    auto resources = c.Resolve<GameLogic::Modules::Resource::IResourceModule>();
    // Casts across from one interface to the other through the object itself, which proves that
    // both are served by a single resource module and not by two with separate amounts.
    EXPECT_EQ(dynamic_cast<GameLogic::Modules::Resource::IInternalResourceModule*>(resources.get()),
              c.Resolve<GameLogic::Modules::Resource::IInternalResourceModule>().get());
    EXPECT_FALSE(c.TryResolve<GameLogic::Modules::Resource::ResourceModule>());  // interfaces only
    EXPECT_TRUE(c.Resolve<GameLogic::Modules::IFeaturesModule>());
    EXPECT_TRUE(c.Resolve<GameLogic::Modules::Tutorial::ITutorialModule>());
}

TEST_F(GameModulesTest, TheMainWorldIsRecognisedByIdentity) {
    EXPECT_TRUE(MakeWorld()->IsMainWorld());

    auto lookalike = std::make_shared<PlayerState::WorldState>(*state->MainWorld);  // equal content, other object
    // The copy is even registered as the save's event world, so only the comparison with the
    // MainWorld pointer can tell the two apart.
    state->EventWorld = lookalike;
    auto eventWorld = MakeWorld(lookalike);
    EXPECT_FALSE(eventWorld->IsMainWorld());
    EXPECT_EQ(eventWorld->Container()->Resolve<PlayerState::WorldState>(), lookalike);
}

// Amounts are split between two stores: gold belongs to the world, hard currency to the part of
// the save that worlds share. The new save starts with 10 and 5, so adding 5 gives 15 and spending
// 2 leaves 3.
TEST_F(GameModulesTest, ResourcesWriteIntoTheRunningWorldsStateAndTheSharedState) {
    auto world = MakeWorld();
    auto resources = world->Container()->Resolve<GameLogic::Modules::Resource::IResourceModule>();
    resources->AddAmount(ItemId("gold"), BigDouble(5));
    EXPECT_TRUE(resources->TrySpend(ItemId("hardcurrency"), BigDouble(2)));
    EXPECT_TRUE(Same(state->MainWorld->Resources->at(ItemId("gold")), BigDouble(15)));
    EXPECT_TRUE(Same(state->Common->CommonResources->at(ItemId("hardcurrency")), BigDouble(3)));
}

TEST_F(GameModulesTest, TheWorldClockAdvancesOnlyAfterStart) {
    // Must be set before Start, which measures the time away as the distance from LastUpdate to
    // the device clock, here 90 seconds.
    state->MainWorld->Time->LastUpdate = clock->UtcNow() - TimeSpan::FromSeconds(90);
    auto world = MakeWorld();
    updater.Frame(1.0f);  // not hooked yet
    EXPECT_EQ(state->MainWorld->Time->WorldTime, TimeStamp::Zero());

    world->Start();
    EXPECT_EQ(world->OfflineTime(), TimeStamp(90.0));
    // The primary currency is named even when the absence earned none of it.
    EXPECT_EQ(world->OfflinePrimaryCurrency().Resource(), ItemId("gold"));
    EXPECT_TRUE(Same(world->OfflinePrimaryCurrency().Qty(), BigDouble(0)));

    EXPECT_EQ(state->MainWorld->Time->WorldTime, TimeStamp(90.0));  // the catch-up covered the absence

    clock->Advance(TimeSpan::FromSeconds(10));  // the device clock does not drive the world clock
    updater.Frame(0.5f);
    updater.Frame(0.25f);
    // The 90 seconds of catch-up and the frames of 0.5 and 0.25 make 90.75; the 10 seconds on the
    // device clock appear only in LastUpdate. Played counts the frames alone, so it is 0.75
    // without the time away.
    EXPECT_EQ(state->MainWorld->Time->WorldTime, TimeStamp(90.75));
    EXPECT_EQ(state->MainWorld->Time->LastUpdate, clock->UtcNow());
    EXPECT_EQ(state->Common->Stats->Played, TimeStamp(0.75));
}

TEST_F(GameModulesTest, AClockSetBackCountsNoTimeAway) {
    // The last update lies three hours in the future, so the plain difference would be negative;
    // it has to come out as zero and not turn the world clock back.
    state->MainWorld->Time->LastUpdate = clock->UtcNow() + TimeSpan::FromHours(3);
    auto world = MakeWorld();
    world->Start();
    EXPECT_EQ(world->OfflineTime(), TimeStamp::Zero());
}

TEST_F(GameModulesTest, PlayTimeFiresOncePerTickThatReachesANewWholeMinute) {
    state->Common->Stats->Played = TimeStamp(0.0);
    auto world = MakeWorld();
    world->Start();

    // Minutes are whole minutes of Played: 61 s gives 1, and later 241 s gives 4, since 4 x 60 =
    // 240.
    updater.Frame(61.0f);
    EXPECT_EQ(PlayTimeMinutes(), std::vector{1});
    updater.Frame(30.0f);  // 91 s: same minute
    EXPECT_EQ(PlayTimeMinutes(), std::vector{1});
    updater.Frame(150.0f);  // 241 s: crosses two minutes at once, one event with the new count
    EXPECT_EQ(PlayTimeMinutes(), (std::vector{1, 4}));
    EXPECT_EQ(state->Common->Stats->Played, TimeStamp(241.0));
}

TEST_F(GameModulesTest, PlayTimeCountsFromThePlayedTimeAtStart) {
    // Starts at minute 1, which must not be announced again. The first frame reaches 119.75 s,
    // still minute 1; the second reaches exactly 120 s, and the event carries 2. Quarter seconds
    // are exact in binary, so no rounding blurs the boundary.
    state->Common->Stats->Played = TimeStamp(119.5);
    auto world = MakeWorld();
    world->Start();
    updater.Frame(0.25f);
    EXPECT_TRUE(PlayTimeMinutes().empty());
    updater.Frame(0.25f);
    EXPECT_EQ(PlayTimeMinutes(), std::vector{2});
}

TEST_F(GameModulesTest, UpdatablesRunInBindingOrderBeforeTheTick) {
    // The probes are bound after the world is built but before Start, and are still picked up.
    // Only the first has a clock, because one reading per frame is enough to show where the tick
    // falls.
    auto world = MakeWorld();
    auto& c = *world->Container();
    auto clockFor = [](Container& c) { return c.Resolve<GameLogic::Common::ITimeProvider>(); };
    c.Bind<Probe, GameLogic::Common::Updater::IUpdatable>(
        [this, clockFor](Container& c) { return std::make_shared<Probe>("first", journal, clockFor(c)); });
    c.Bind<Probe, GameLogic::Common::Updater::IUpdatable>(
        [this](Container&) { return std::make_shared<Probe>("second", journal); });
    // Bound in the parent container, yet it runs in this world's frames, after the world's own
    // updatables.
    parent->Bind<Probe, GameLogic::Common::Updater::IUpdatable>(
        [this](Container&) { return std::make_shared<Probe>("parent's", journal); });

    world->Start();
    updater.Frame(0.5f);
    updater.Frame(0.5f);
    // Each frame the modules see the clock as the previous frame's tick left it.
    EXPECT_EQ(*journal, (std::vector<std::string>{"first at 0", "second", "parent's", "first at 0.5", "second", "parent's"}));
}

TEST_F(GameModulesTest, DisposeUnhooksTheWorldAndReleasesOnlyWhatItMade) {
    // This probe is disposable but belongs to the parent; were the world to release it, "parent's
    // disposed" would show up in the journal.
    parent->Bind<Probe, Platform::Rx::IDisposable>([this](Container&) { return std::make_shared<Probe>("parent's", journal); });
    auto world = MakeWorld();
    // One probe is bound under two interfaces, so the same object is both updated and disposed.
    world->Container()->Bind<Probe, GameLogic::Common::Updater::IUpdatable, Platform::Rx::IDisposable>(
        [this](Container&) { return std::make_shared<Probe>("module", journal); });
    world->Start();
    updater.Frame(0.5f);
    ASSERT_EQ(*journal, std::vector<std::string>{"module"});

    world->Dispose();
    EXPECT_EQ(*journal, (std::vector<std::string>{"module", "module disposed"}));
    // The world hooks the updater with two kinds of handler, and both must be gone; one left over
    // would call into a released world.
    EXPECT_EQ(updater.UpdateHandlerCount(), 0u);
    EXPECT_EQ(updater.DeltaHandlerCount(), 0u);
    // After Dispose the container hands out nothing, so late callers get an empty result and no
    // revived module.
    EXPECT_FALSE(world->Container()->TryResolve<GameLogic::Modules::Resource::IResourceModule>());

    world.reset();  // the modules are freed; the frame driver stays
    updater.Frame(0.5f);
    // The time stays at the 0.5 of the only frame that ran while the world was hooked. The journal
    // still has two entries, so the destructor did not dispose the module a second time.
    EXPECT_EQ(state->MainWorld->Time->WorldTime, TimeStamp(0.5));
    EXPECT_EQ(journal->size(), 2u);
}

TEST_F(GameModulesTest, DestroyingAStartedWorldUnhooksIt) {
    {
        // Dispose is left out on purpose: leaving the scope must unhook the world by itself. No
        // frame ran while it lived, so any time other than zero would come from a tick after its
        // end.
        auto world = MakeWorld();
        world->Start();
    }
    updater.Frame(1.0f);  // the sanitizers catch a tick into the freed world
    EXPECT_EQ(state->MainWorld->Time->WorldTime, TimeStamp::Zero());
}

TEST_F(GameModulesTest, ATornDownWorldLeavesNothingAlive) {
    // The shipped worlds, started and run a little, so that every module they bind is made; the
    // leak checker reports whatever a cycle of owners would keep past the test.
    using namespace GameLogic::Modules;
    // The empty path stands for the main world alone; the other adds an event world to the same
    // save.
    for (const char* eventPath : {"", "Balance/river_fair"}) {
        SCOPED_TRACE(*eventPath ? eventPath : "Balance/main");
        balance = CoreTests::ShippedBalance("Balance/main");
        state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *clock));
        auto worldState = state->MainWorld;
        if (*eventPath) {
            // The order matters: the save is first created from the main balance, and only then
            // does the event balance take its place. CreateEventState fills EventWorld from it,
            // and MakeWorld later reads the same member.
            balance = CoreTests::ShippedBalance(eventPath);
            GameLogic::StateFactory::CreateEventState(*state, *balance, *clock);
            worldState = state->EventWorld;
        }
        auto world = MakeWorld(worldState);
        world->Start();
        updater.Frame(0.5f);

        auto& c = *world->Container();
        // A free chest opened through the chest applier, so that the gacha module is made and used.
        ASSERT_TRUE(c.Resolve<Store::IFreeGachaGenerator>()->Take());
        updater.Frame(0.5f);
        // Weak references watch the modules without keeping them: the pointers returned by Resolve
        // die with this statement. Pointing to const void lets unrelated types share one list,
        // with a name for the failure message.
        std::vector<std::pair<std::string, std::weak_ptr<const void>>> alive{
            {"container", world->Container()},
            {"rewards", c.Resolve<Rewards::RewardsApplier>()},
            {"industries", c.Resolve<Industries::IIndustryModule>()},
            {"conditions", c.Resolve<NewLogic::GameLogic::Modules::Conditions::ConditionModule>()},
            {"generators", c.Resolve<Generators::GeneratorsModule>()},
            {"rank", c.Resolve<Rank::IRankModule>()},
            {"missions", c.Resolve<Missions::IMissionsModule>()},
            {"trades", c.Resolve<Trade::ITradeModule>()},
            {"resources", c.Resolve<Resource::IResourceModule>()},
            {"time skips", c.Resolve<TimeSkipModule>()},
            {"simulator", c.Resolve<TimeWrapSimulator>()},
            {"catch-up", c.Resolve<OfflineSimulator>()},
            {"researchers", c.Resolve<Researchers::IResearchersModule>()},
            {"researcher queries", c.Resolve<Researchers::IResearchersQueries>()},
            {"card deals", c.Resolve<Store::IResearcherGenerator>()},
            {"chests", c.Resolve<Gacha::IGachaModule>()},
            {"free chest", c.Resolve<Store::IFreeGachaGenerator>()}};
        // Adds the disposables that the list does not name. Applied to a reference, typeid yields
        // the dynamic type, so a survivor is reported by its concrete class.
        for (const auto& disposable : c.ResolveAll<Platform::Rx::IDisposable>()) {
            const Platform::Rx::IDisposable& object = *disposable;
            alive.emplace_back(typeid(object).name(), disposable);
        }

        // The reference c dangles from here on, so only the weak pointers may be used. An object
        // that has not expired is held by a cycle or by something outside the world.
        world.reset();
        for (const auto& [name, object] : alive) EXPECT_TRUE(object.expired()) << name;
    }
}

TEST_F(GameModulesTest, AWorldThatFailsToBuildLeavesNothingAlive) {
    // The shipped main world with a bad save or balance: the modules made before the failure hold
    // each other, so the leak checker and the references below see whatever is not let go.
    struct Case {
        const char* Name;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing.
        void (*Spoil)(Balance::GameBalance&, PlayerState::State&);
        // Compared as a prefix, so a case may stop before the part that depends on the content, as
        // the duplicate key does.
        const char* Message;
    };
    const Case cases[] = {
        {"an empty generator storage", [](Balance::GameBalance&, PlayerState::State& s) { s.MainWorld->GeneratorStorage->clear(); },
         "The save has no GeneratorStorage record for \"market\", a generator of the balance"},
        {"no trade levels", [](Balance::GameBalance&, PlayerState::State& s) { s.MainWorld->Trades->clear(); },
         "The save has no Trades record for \"grain\", a trade of the balance"},
        {"a resource listed twice", [](Balance::GameBalance& b, PlayerState::State&) { b.Resources->push_back(b.Resources->back()); },
         "An item with the same key has already been added. Key: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        balance = CoreTests::ShippedBalance("Balance/main");
        state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *clock));
        // Spoils the objects in place before the world is built. Both are made anew for each case,
        // so the damage does not carry over.
        c.Spoil(*balance, *state);
        try {
            MakeWorld();
            // Reached only if no error is thrown; without it a world that builds would pass
            // unnoticed.
            ADD_FAILURE() << "the world was built";
        } catch (const Platform::Error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(c.Message)) << error.what();
        }

        // Every module holds the balance or the save it was made from.
        const std::weak_ptr<Balance::GameBalance> balanceAlive = balance;
        const std::weak_ptr<PlayerState::WorldState> worldAlive = state->MainWorld;
        const std::weak_ptr<PlayerState::CommonState> commonAlive = state->Common;
        // The fixture's own references have to go, or the weak ones could never expire. They are
        // taken first, while the objects can still be reached through state.
        balance.reset();
        state.reset();
        EXPECT_TRUE(balanceAlive.expired());
        EXPECT_TRUE(worldAlive.expired());
        EXPECT_TRUE(commonAlive.expired());
    }
}

TEST_F(GameModulesTest, TheEnginesFrameDriverRunsTheWorldUntilItIsDisposed) {
    // Declared before the world and therefore destroyed after it, so the engine is still there
    // when the world unhooks itself.
    Platform::Engine::HeadlessApplication app;
    auto& frameUpdater = GameLogic::Common::Updater::FrameUpdater::Create();
    // Passing null selects the main world; the second argument replaces the fake updater with the
    // engine's driver, so app.Frame moves the world: 0.25 + 0.5 = 0.75.
    auto world = MakeWorld(nullptr, &frameUpdater);
    world->Start();
    app.Frame(0.25);
    app.Frame(0.5);
    EXPECT_EQ(state->MainWorld->Time->WorldTime, TimeStamp(0.75));

    world.reset();
    app.Frame(0.5);  // the frame driver outlives its world
    EXPECT_EQ(state->MainWorld->Time->WorldTime, TimeStamp(0.75));
}

// A world can be started once: a second Start fails, and so does one after Dispose, which is
// final.
TEST_F(GameModulesTest, MisuseAndBadInputGiveClearErrors) {
    auto world = MakeWorld();
    world->Start();
    EXPECT_THROW(world->Start(), Platform::InvalidOperationError);
    world->Dispose();
    world->Dispose();  // twice is harmless
    EXPECT_THROW(world->Start(), Platform::InvalidOperationError);

    balance->MiscBalance.reset();
    // Building and starting stand in one expression, so the check does not say which of them
    // reports the missing table.
    EXPECT_THROW(MakeWorld()->Start(), Platform::InvalidOperationError);

    // The damage adds up, since MiscBalance is still missing, but here the constructor alone must
    // throw, and with another error type. Stats goes first because it is reached through Common.
    state->Common->Stats.reset();
    EXPECT_THROW(MakeWorld(), Platform::ArgumentNullError);
    state->Common.reset();
    EXPECT_THROW(MakeWorld(), Platform::ArgumentNullError);
}

}  // namespace
