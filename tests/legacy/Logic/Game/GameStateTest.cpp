/*
 * Covers the game state's core duties: registering units under ids, the hooks around reading a
 * save, the day-change pass, its events, setup, and requirement checks. Many tests use a bare
 * state with ProbeUnit objects, which record visits, so no config is needed; the others build a
 * LegacyWorld and run Setup. Ids link several of them: Create takes the next one from a counter,
 * while Read brings its own and may push that counter up. The exact messages of the errors are
 * checked along with their types.
 */
#include "Logic/Game/GameState.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/Events/EventScheduler.h"
#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/TimeWraps/TimeSkipStorage.h"
#include "Logic/Game/WorldState.h"
#include "ProbeUnit.h"
#include "support/LegacyWorld.h"
#include "log/EngineLog.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"

namespace {

using LegacyTests::OtherUnit;
using LegacyTests::ProbeUnit;
using Logic::Game::GameState;
using Logic::Game::LockFeatures;
using Platform::DateTime;
using Platform::TimeSpan;

// Records what is published under each key, a null included, so a test can see a reference being
// withdrawn. GetReference ignores its setter, so nothing is ever resolved through it.
struct RecordingContext final : Protobuf::IProtoContext {
    std::map<std::string, Protobuf::ObjectPtr> References;
    void GetReference(const Protobuf::TypeRow*, const std::string&, Setter) override {}
    void SetReference(const std::string& key, Protobuf::ObjectPtr value) override { References[key] = std::move(value); }
};

struct GameStateTest : ::testing::Test {
    std::shared_ptr<GameState> State = std::make_shared<GameState>();
};

TEST_F(GameStateTest, RegistryGivesIdsAndNeverReusesSavedOnes) {
    EXPECT_EQ(ProbeUnit::Create(*State)->Id(), 1);
    EXPECT_EQ(ProbeUnit::Create(*State)->Id(), 2);

    // Reading id 7 lies below the counter of 9 and leaves it alone, so the next created unit gets
    // 10.
    State->_counters->UnitIds = 9;
    auto saved = ProbeUnit::Read(*State, 7);
    EXPECT_EQ(saved->Id(), 7);
    EXPECT_EQ(State->GetUnit<ProbeUnit>(7), saved);
    EXPECT_EQ(ProbeUnit::Create(*State)->Id(), 10);

    // This one pushes the counter to 12. Without that, later creations would run into the saved
    // id.
    ProbeUnit::Read(*State, 12);  // above the counter
    EXPECT_EQ(ProbeUnit::Create(*State)->Id(), 13);

    try {
        ProbeUnit::Read(*State, 7);
        FAIL();
    } catch (const Platform::ArgumentError& e) {
        EXPECT_EQ(e.Message(), "An item with the same key has already been added. Key: 7");
    }
    // These are 1, 2, 7, 10, 12 and 13.
    EXPECT_EQ(State->GetUnits<ProbeUnit>().size(), 6u) << "the refused unit is not registered";
    EXPECT_EQ(State->GetUnit<ProbeUnit>(7), saved);

    try {
        State->GetUnit<ProbeUnit>(99);
        FAIL();
    } catch (const Platform::KeyNotFoundError& e) {
        EXPECT_EQ(e.Message(), "Failed to get unit: 99");
    }
    // The false argument turns a missing id into null. It does not soften a wrong type: a unit
    // that exists but is of another class still throws.
    EXPECT_EQ(State->GetUnit<ProbeUnit>(99, false), nullptr);
    auto other = OtherUnit::Create(*State);
    EXPECT_THROW(State->GetUnit<ProbeUnit>(other->Id(), false), Platform::InvalidCastError);
    EXPECT_EQ(State->GetUnits<OtherUnit>(), std::vector<std::shared_ptr<OtherUnit>>{other});

    // Built without Create or Read, so it has no game state to register with.
    auto loose = std::make_shared<ProbeUnit>();
    try {
        loose->SetId(5);
        FAIL();
    } catch (const Platform::InvalidOperationError& e) {
        EXPECT_EQ(e.Message(), "Failed to register unit 5: no game state");
    }
}

TEST_F(GameStateTest, ReaderHooksPublishTheStateAndRaiseTheCounter) {
    LegacyTests::LegacyWorld world;
    State->Config = &world.Game;
    RecordingContext context;
    // Publishes the state before its parts are read, so that they can refer to it; Deserialized
    // takes the reference back by setting it to null.
    State->Deserialize(context);
    EXPECT_EQ(context.References["GameState"], State);

    ProbeUnit::Read(*State, 20);
    // Reading unit 20 had raised the old counter, so it is replaced to imitate a save that stored
    // a lower one. Deserialized has to lift it from 4 to 20 before it creates what is missing;
    // otherwise the gold storage would get 5 instead of 21.
    State->_counters = std::make_shared<GameState::Counters>();  // a save whose counter lags behind
    State->_counters->UnitIds = 4;
    State->TimeSkipStorage = nullptr;
    State->Deserialized(context);
    EXPECT_EQ(context.References["GameState"], nullptr);
    EXPECT_NE(State->TimeSkipStorage, nullptr) << "what the save lacked is created";
    EXPECT_EQ(State->GoldStorage->Id(), 21) << "new units come after every saved id";
    EXPECT_EQ(State->CurrentState, State->MainState);

    // Has no config, so the gold storage, which a bare state lacks, cannot be created.
    auto bare = std::make_shared<GameState>();
    try {
        bare->Deserialized(context);
        FAIL();
    } catch (const Platform::InvalidOperationError& e) {
        EXPECT_EQ(e.Message(), "Cannot create the gold storage: the gold config is missing");
    }
}

TEST_F(GameStateTest, DayChangePassIsOrderedAndSkipsDestroyedUnits) {
    std::vector<std::int64_t> visits;
    // Registered as 5, 3, 4 so that registration order cannot pass for the expected one. Unit 4
    // gets priority 1, which puts it after the others whatever its id.
    auto five = ProbeUnit::Read(*State, 5);
    auto three = ProbeUnit::Read(*State, 3);
    auto late = ProbeUnit::Read(*State, 4);
    late->SetPriority(1);
    for (auto* unit : {five.get(), three.get(), late.get()}) unit->Visits = &visits;
    // Runs in the middle of the pass. Unit 5 comes next and must be skipped once destroyed, and
    // the unit created here must wait for a later pass although it is registered at once.
    three->OnDayChanged = [&] {
        five->Destroy();
        ProbeUnit::Create(*State)->Visits = &visits;  // made during the pass: not visited by it
    };

    int days = 0;
    int updates = 0;
    auto daySubscription = State->DayChanged.Subscribe([&] { ++days; });
    auto updateSubscription = State->LogicUpdated.Subscribe([&] { ++updates; });
    // The two hours cross midnight, which is what sets off the pass; 7200 is the same span in
    // seconds.
    State->LastUpdate = DateTime(2023, 12, 30, 23, 0, 0);
    State->CurrentTime = DateTime(2023, 12, 31, 1, 0, 0);
    State->UpdateState(7200);
    EXPECT_EQ(visits, (std::vector<std::int64_t>{3, 4})) << "priority, then id; the destroyed unit is skipped";
    EXPECT_EQ(days, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(State->LastUpdate, State->CurrentTime);
}

TEST_F(GameStateTest, DayChangeComparesTheDayOfTheYearOnly) {
    struct Case {
        DateTime last;
        DateTime now;
        bool changed;
    };
    // The second case is a full year apart, but March 1st is day 60 in both years, so no change is
    // seen. The first goes from day 364 to 365.
    const Case cases[] = {
        {DateTime(2023, 12, 30, 12, 0, 0), DateTime(2023, 12, 31, 0, 0, 1), true},
        {DateTime(2021, 3, 1, 10, 0, 0), DateTime(2022, 3, 1, 10, 0, 0), false},
        {DateTime(2024, 5, 1, 0, 0, 0), DateTime(2024, 5, 1, 23, 59, 59), false},
    };
    for (const auto& c : cases) {
        // A state for each case, so no earlier update time or unit carries over.
        auto state = std::make_shared<GameState>();
        std::vector<std::int64_t> visits;
        ProbeUnit::Create(*state)->Visits = &visits;
        int days = 0;
        auto subscription = state->DayChanged.Subscribe([&] { ++days; });
        state->LastUpdate = c.last;
        state->CurrentTime = c.now;
        state->UpdateState(1);
        EXPECT_EQ(days, c.changed ? 1 : 0) << c.last.ToIsoString();
        EXPECT_EQ(visits.size(), c.changed ? 1u : 0u) << c.last.ToIsoString();
    }
}

TEST_F(GameStateTest, TimeToAndFromTheDayChange) {
    State->CurrentTime = DateTime(2024, 6, 1, 18, 0, 0, Platform::DateTimeKind::Utc);
    EXPECT_EQ(State->GetTimeUntilDayChange(), TimeSpan::FromHours(6));
    EXPECT_EQ(State->GetTimeSinceDayChange(), TimeSpan::FromHours(18));
    State->CurrentTime = DateTime(2024, 6, 2);
    EXPECT_EQ(State->GetTimeUntilDayChange(), TimeSpan::FromDays(1)) << "a full day at midnight";
}

// The two events differ in how they treat a failing handler. DayChanged logs the error with the
// event's name and goes on to the next handler; FeatureUnlocked lets it through to the caller of
// UnlockFeature.
TEST_F(GameStateTest, GuardedAndPlainEvents) {
    Platform::ScopedEngineLogCapture log;
    std::vector<std::string> calls;
    auto failing = State->DayChanged.Subscribe([&] {
        calls.push_back("first");
        throw Platform::FormatError("handler broke");
    });
    auto next = State->DayChanged.Subscribe([&] { calls.push_back("second"); });
    State->LastUpdate = DateTime(2024, 1, 1);
    State->CurrentTime = DateTime(2024, 1, 2);
    EXPECT_NO_THROW(State->UpdateState(1));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(log.Contains("DayChanged"));
    EXPECT_TRUE(log.Contains("handler broke"));

    std::vector<LockFeatures> unlocked;
    auto record = State->FeatureUnlocked.Subscribe([&](LockFeatures feature) { unlocked.push_back(feature); });
    EXPECT_TRUE(State->IsFeatureLocked(LockFeatures::Shop));
    State->UnlockFeature(LockFeatures::Shop);
    State->UnlockFeature(LockFeatures::Shop);
    EXPECT_FALSE(State->IsFeatureLocked(LockFeatures::Shop));
    EXPECT_EQ(*State->_features, std::vector<LockFeatures>{LockFeatures::Shop});
    EXPECT_EQ(unlocked, (std::vector<LockFeatures>{LockFeatures::Shop, LockFeatures::Shop})) << "raised every time";

    // Mana is put on the list before the event is raised, so the failure leaves the feature
    // unlocked.
    auto throwing = State->FeatureUnlocked.Subscribe([](LockFeatures) { throw Platform::FormatError("plain"); });
    EXPECT_THROW(State->UnlockFeature(LockFeatures::Mana), Platform::FormatError);
    EXPECT_FALSE(State->IsFeatureLocked(LockFeatures::Mana)) << "listed before the raise";
}

TEST_F(GameStateTest, SetupBuildsTheTopLevelUnitsInOrder) {
    LegacyTests::LegacyWorld world;
    const DateTime start(2024, 2, 10, 9, 30, 0, Platform::DateTimeKind::Utc);
    auto state = std::make_shared<GameState>(&world.Game);
    // Set to something other than zero so that the reset done by Setup is visible.
    state->DebugTime = TimeSpan::FromHours(1);
    state->Setup(start);
    EXPECT_EQ(state->CurrentTime, start);
    EXPECT_EQ(state->LastUpdate, start);
    EXPECT_EQ(state->DebugTime, TimeSpan::Zero());

    ASSERT_NE(state->GoldStorage, nullptr);
    // Ids show the order of creation, so moving a step in Setup breaks these checks: gold storage
    // 1, main world 2 and its managers up to 7, battle pass 8.
    EXPECT_EQ(state->GoldStorage->Id(), 1);
    EXPECT_EQ(state->GoldStorage->StoreItem()->Item, &world.Gold);
    EXPECT_EQ(state->GoldStorage->Config(), &world.GoldConfig);
    ASSERT_NE(state->MainState, nullptr);
    EXPECT_EQ(state->MainState->Id(), 2);
    EXPECT_EQ(state->CurrentState, state->MainState);
    EXPECT_TRUE(state->IsMain());
    EXPECT_EQ(state->MainState->_lastUpdate, start);
    // The main world's managers follow it: rank 3, science 4 with its researchers 5 and 6, trade 7.
    EXPECT_EQ(state->RankManager()->Id(), 3);
    EXPECT_EQ(state->ScienceManager()->Id(), 4);
    EXPECT_EQ(state->TradeManager()->Id(), 7);
    EXPECT_EQ(state->TradeItem(), &world.Coins);
    EXPECT_EQ(state->Boosters(), &world.MainWorld);
    ASSERT_NE(state->EventScheduler, nullptr);
    EXPECT_TRUE(state->EventScheduler->_isFirstEvent);
    EXPECT_EQ(state->EventScheduler->Config(), &world.Schedule);
    ASSERT_NE(state->BattlePass, nullptr);
    EXPECT_EQ(state->BattlePass->Id(), 8);
    EXPECT_EQ(state->BattlePass->_timeOfReset, DateTime::MinValue());
    EXPECT_NE(state->TimeSkipStorage, nullptr);
    // Still 8, with ids 1 to 8 all accounted for: the scheduler and the time skip storage take
    // none.
    EXPECT_EQ(state->_counters->UnitIds, 8);

    try {
        state->GoldStorage->Destroy();
        // The first call succeeds and the second throws; the message names the id and the type.
        state->GoldStorage->Destroy();
        FAIL();
    } catch (const Platform::InvalidOperationError& e) {
        EXPECT_EQ(e.Message(), "Unit 1(GoldStorage) is already destroyed!");
    }
}

TEST_F(GameStateTest, RequirementsAreCheckedAgainstTheCurrentWorld) {
    LegacyTests::LegacyWorld world;
    auto state = world.Setup();
    using Logic::Models::Game::Requirements::HaveRank;
    using Logic::Models::Game::Requirements::HaveResource;
    HaveRank rankOne, rankTwo;
    rankOne.Rank = 1;
    rankTwo.Rank = 2;
    HaveResource gold, lotsOfGold;
    // Asks for 0 gold, which any known storage meets. When it fails below, the reason is therefore
    // the missing storage and not the amount.
    gold.Resource = LegacyTests::LegacyWorld::Amount(&world.Gold, 0);
    lotsOfGold.Resource = LegacyTests::LegacyWorld::Amount(&world.Gold, 5);
    using List = std::vector<const Logic::Models::Game::Requirements::Requirement*>;

    EXPECT_TRUE(state->CheckRequirements(nullptr));
    const List none{nullptr};
    EXPECT_TRUE(state->CheckRequirements(&none)) << "a missing requirement counts as met";
    const List rank{&rankOne, nullptr};
    EXPECT_TRUE(state->CheckRequirements(&rank));
    // All requirements have to hold: the world starts at rank 1, so the second one fails the whole
    // list.
    const List higher{&rankOne, &rankTwo};
    EXPECT_FALSE(state->CheckRequirements(&higher));
    const List resource{&gold};
    EXPECT_FALSE(state->CheckRequirements(&resource)) << "no storage is known before the world is loaded";
    // Registers the storage by hand in place of StateLoaded, so the lookup alone makes the
    // difference.
    state->MainState->_storageLookup[&world.Gold] = state->GoldStorage;
    EXPECT_TRUE(state->CheckRequirements(&resource));
    EXPECT_TRUE(state->GoldStorage->CheckRequirements(&resource));
    // The storage is empty, so 0 gold is met and 5 is not.
    const List more{&gold, &lotsOfGold};
    EXPECT_FALSE(state->CheckRequirements(&more));
}

TEST_F(GameStateTest, SetupAndResumeReadTheClock) {
    LegacyTests::LegacyWorld world;
    State->Config = &world.Game;
    const DateTime start(2024, 2, 10, 9, 30, 0, Platform::DateTimeKind::Utc);
    State->Setup(start);
    // The seed comes from the start time alone. Equality after Setup also means that building the
    // world drew no random number.
    EXPECT_EQ(State->Random->State(), Logic::Utilities::Rand::GenerateState(static_cast<std::uint64_t>(start.Ticks())));
    EXPECT_NE(State->TimeSkipStorage, nullptr);

    const DateTime now(2024, 2, 11, 7, 0, 0, Platform::DateTimeKind::Utc);
    // Installed after Setup, which takes its time as an argument; StateLoaded reads the clock, so
    // the zone has to be in place before that call.
    Platform::ScopedLocalTimeZone zone(std::make_shared<Platform::ManualClock>(now));
    State->StateLoaded();
    EXPECT_EQ(State->CurrentTime, now);
}

}  // namespace
