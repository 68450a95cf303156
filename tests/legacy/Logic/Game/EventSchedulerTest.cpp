/*
 * Drives the event scheduler through its weekly window, start, replacement and finish, and checks
 * the rewards it works out. A test first edits the shared config, through AddReward or AddPosition
 * where it needs models, and then calls Loaded or Started, which build a game state from that
 * config. Time has two sources: the manual clock, from which the window is found, and the state's
 * own CurrentTime, against which a running event ends. Tests that pass time therefore set the
 * clock, the game time or both, and then trigger a recomputation.
 */
#include "Logic/Game/Events/EventScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/WorldState.h"
#include "support/LegacyWorld.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"

namespace {

using Logic::Game::LockFeatures;
using Logic::Models::Game::Events::EventLeaderboardModel;
using Logic::Models::Game::Events::EventRewardModel;
using Logic::Models::Game::Events::LeaderboardTimingModel;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::DayOfWeek;
using Platform::TimeSpan;
using Scripts::Utils::MathUtils::BigDouble;

// The 8th and 15th are thus Fridays, the 9th is a Saturday, and the 10th and 17th are Sundays.
DateTime At(int day, int hour) { return DateTime(2024, 3, day, hour, 0, 0, DateTimeKind::Utc); }  // 2024-03-04 is a Monday

// The fixture's world with a Friday 10:00 to Sunday (+0 h) window and a universal clock set by hand.
struct EventSchedulerTest : ::testing::Test {
    LegacyTests::LegacyWorld World;
    // Clock must be declared before Zone: members are initialised in declaration order and Zone is
    // built from it.
    std::shared_ptr<Platform::ManualClock> Clock = std::make_shared<Platform::ManualClock>(At(9, 12));
    Platform::ScopedLocalTimeZone Zone{Clock};
    std::shared_ptr<Logic::Game::GameState> State;
    // The schedule keeps raw pointers to these models. A deque does not move its existing elements
    // on emplace_back; a vector could, and would leave those pointers dangling.
    std::deque<EventRewardModel> Rewards;
    std::deque<EventLeaderboardModel> Positions;

    // A finish hour of 0 does not mean midnight: the tests expect the window to close on Sunday at
    // 10:00, the hour at which it opened on Friday.
    EventSchedulerTest() {
        World.Schedule.FinishDay = DayOfWeek::Sunday;
        World.Schedule.FinishHour = 0;
    }
    // The rank is forced before StateLoaded because the load decides whether the scheduler comes
    // up active: 2 is enough, while 1 leaves it inactive until a later rank start. The returned
    // reference belongs to State and ends with it.
    Logic::Game::Events::EventScheduler& Loaded(int rank = 2) {
        State = World.Setup(Clock->UtcNow());
        State->MainState->RankManager->ForceLevel(rank);
        State->StateLoaded();
        return *State->EventScheduler;
    }
    // The clock still stands at Saturday 12:00, inside the window from the 8th to the 10th. ASSERT
    // macros return void, so a helper with a return value has to use EXPECT.
    Logic::Game::WorldState& Started() {
        auto& scheduler = Loaded();
        scheduler.StartEvent();
        EXPECT_NE(scheduler.CurrentEventWorld, nullptr);
        return *scheduler.CurrentEventWorld;
    }
    void AddReward(int gold) {
        auto& model = Rewards.emplace_back();
        model.EventId = "EventWorld";
        model.Reward = &World.Gold;
        model.RewardAmount = gold;
        if (!World.Schedule._rewards) World.Schedule._rewards.emplace();
        World.Schedule._rewards->push_back(&model);
    }
    // Adds one position that needs the given trophies and pays the given gold. Its single timing,
    // at time 0, has the requirement itself as target, so both places that hold a threshold agree.
    void AddPosition(int trophies, int gold) {
        auto& model = Positions.emplace_back();
        model.Name = "Top" + std::to_string(trophies);
        model.EventId = "EventWorld";
        model.Reward = &World.Gold;
        model.RewardAmount = gold;
        model.RequiredItem = LegacyTests::LegacyWorld::Amount(&World.Trophy, trophies);
        auto timing = std::make_shared<LeaderboardTimingModel>();
        timing->Time = 0;
        timing->Target = model.RequiredItem;
        model.Timings = std::vector<std::shared_ptr<LeaderboardTimingModel>>{timing};
        if (!World.Schedule._leaderboards) World.Schedule._leaderboards.emplace();
        World.Schedule._leaderboards->push_back(&model);
    }
    // value() throws on an empty optional, so comparing the result with an empty vector also
    // proves that a reward list came back, merely with nothing in it.
    static std::vector<int> Amounts(const std::optional<Logic::Game::GameState::RawReward>& rewards) {
        std::vector<int> amounts;
        for (const auto& [model, amount] : rewards.value()) amounts.push_back(amount);
        return amounts;
    }
};

TEST_F(EventSchedulerTest, TheWeeklyWindowIsFoundFromTheUniversalClock) {
    struct Case {
        DateTime Now;
        DateTime Start, Finish;
        bool CanStart;
        const char* What;
    };
    // The window includes its start and excludes its finish: at the 8th 10:00 an event can start,
    // while at the 10th 10:00 the dates have already moved on to the 15th and 17th.
    const std::vector<Case> cases = {
        {At(9, 12), At(8, 10), At(10, 10), true, "Saturday: last Friday's window is open"},
        {At(11, 12), At(15, 10), At(17, 10), false, "Monday: next Friday's window"},
        {At(8, 9), At(8, 10), At(10, 10), false, "Friday 09:00: today's window has not begun"},
        {At(8, 10), At(8, 10), At(10, 10), true, "exactly the start"},
        {At(10, 10), At(15, 10), At(17, 10), false, "exactly the finish"},
    };
    auto& scheduler = Loaded();
    for (const auto& test : cases) {
        Clock->SetUtcNow(test.Now);
        // Recomputed after each move of the clock, so that no case is judged by the dates of the
        // one before.
        scheduler.GetEventDates();
        EXPECT_EQ(scheduler.NextEventStartTime(), test.Start) << test.What;
        EXPECT_EQ(scheduler.NextEventEndTime(), test.Finish) << test.What;
        EXPECT_EQ(scheduler.CanStartEvent(), test.CanStart) << test.What;
    }
}

TEST_F(EventSchedulerTest, ADayOutsideTheWeekIsRefusedNamingTheField) {
    for (const char* field : {"StartDay", "FinishDay"}) {
        // A fresh world for each field, so one day is bad at a time and the message has to name
        // that one.
        LegacyTests::LegacyWorld world;
        (std::string(field) == "StartDay" ? world.Schedule.StartDay : world.Schedule.FinishDay) = static_cast<DayOfWeek>(7);
        auto state = world.Setup(Clock->UtcNow());
        try {
            state->StateLoaded();
            ADD_FAILURE() << field << " 7 was accepted";
        } catch (const Platform::ArgumentOutOfRangeError& error) {
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
        }
    }
}

TEST_F(EventSchedulerTest, ReachingTheUnlockRankActivatesOnceAndUnlocksTheEventFeature) {
    auto& scheduler = Loaded(1);
    EXPECT_FALSE(scheduler.IsActive);
    scheduler.StartEvent();
    EXPECT_EQ(scheduler.CurrentEventWorld, nullptr) << "inactive: no event";
    int unlocks = 0;
    // Subscribed after the load, so the count covers just what the two rank starts below cause.
    auto watch = State->FeatureUnlocked.Subscribe([&](LockFeatures feature) { unlocks += feature == LockFeatures::Event; });
    auto& rank = *State->MainState->RankManager;
    rank.ForceLevel(2);
    rank.RankStarted.Raise();
    EXPECT_TRUE(scheduler.IsActive);
    EXPECT_FALSE(State->IsFeatureLocked(LockFeatures::Event));
    // UnlockFeature raises its event on repeated calls too, so a scheduler still listening to rank
    // starts would bring the count to 2 here.
    rank.ForceLevel(3);
    rank.RankStarted.Raise();
    EXPECT_EQ(unlocks, 1) << "later rank starts no longer reach the scheduler";
}

TEST_F(EventSchedulerTest, AStartedEventKeepsItsFinishTimeAndBecomesFinishableOnTheGameClock) {
    auto& world = Started();
    auto& scheduler = *State->EventScheduler;
    EXPECT_EQ(State->CurrentState.get(), &world) << "the start switches to the event world";
    EXPECT_FALSE(scheduler._isFirstEvent);
    EXPECT_EQ(scheduler._eventFinishTime, At(10, 10));
    EXPECT_FALSE(scheduler.CanFinishEvent());

    // Both times have to move: the universal clock gives the new window, the game time decides
    // that the event is over. Going from the 9th to the 11th is a day change for UpdateState, even
    // with 0 passed in.
    Clock->SetUtcNow(At(11, 12));  // Monday: the next window
    State->CurrentTime = At(11, 12);
    State->UpdateState(0);  // a new day recomputes the window
    EXPECT_EQ(scheduler.NextEventStartTime(), At(15, 10));
    EXPECT_EQ(scheduler._eventFinishTime, At(10, 10)) << "the running event keeps its end";
    EXPECT_TRUE(scheduler.CanFinishEvent());
    // The event ended 26 hours ago, yet the remaining time stops at zero instead of going
    // negative.
    EXPECT_EQ(scheduler.EventExpiresIn(), TimeSpan::Zero());
    EXPECT_FALSE(scheduler.EndTime().has_value());
}

TEST_F(EventSchedulerTest, StartingWhileAnEventRunsReplacesTheWorldAndLeavesTheOldOneRegistered) {
    Started();
    auto& scheduler = *State->EventScheduler;
    const auto old = scheduler.CurrentEventWorld;
    // Back to the main world first; otherwise the check of CurrentState below could not tell
    // whether the second start switched worlds.
    State->SwitchWorld();
    scheduler.StartEvent();
    // Holding the old world keeps its memory in use, so the new world cannot get the same address
    // and the comparison is meaningful.
    ASSERT_NE(scheduler.CurrentEventWorld, old);
    EXPECT_EQ(State->CurrentState, scheduler.CurrentEventWorld);
    EXPECT_TRUE(State->HasUnit(*old));
    EXPECT_FALSE(old->IsDestroyed());
}

TEST_F(EventSchedulerTest, EventRewardsPayOneModelPerRankAboveTheFirst) {
    for (int gold : {10, 20, 30, 40, 50}) AddReward(gold);
    auto& world = Started();
    auto& scheduler = *State->EventScheduler;
    EXPECT_EQ(Amounts(scheduler.GetEventRewards()), std::vector<int>{}) << "rank 1";
    // The event world's own rank counts. The main world stands at rank 2, which would have paid
    // one model above; rank 3 here pays the first two.
    world.RankManager->ForceLevel(3);
    EXPECT_EQ(Amounts(scheduler.GetEventRewards()), (std::vector<int>{10, 20}));

    // Read before the payout, so the check is on the gain, 10 + 20 = 30, whatever the storage
    // held. GetEventReward both returns the reward and credits it.
    const double gold = State->GoldStorage->StoreItem()->Amount->Value().ToDouble();
    ASSERT_TRUE(State->GetEventReward().has_value());
    EXPECT_EQ(State->GoldStorage->StoreItem()->Amount->Value().ToDouble(), gold + 30) << "credited to the main world";
}

TEST_F(EventSchedulerTest, LeaderboardRewardsPayEveryPositionUpToTheBestOneReached) {
    // Added out of order on purpose: with 60 trophies the positions at 10 and 50 are reached and
    // pay 1 and 2, in order of requirement. The next index, 2, is then the position at 200.
    AddPosition(200, 3);
    AddPosition(10, 1);
    AddPosition(50, 2);
    auto& world = Started();
    auto& scheduler = *State->EventScheduler;
    world.TrophyStorage->IncreaseStoredItem(BigDouble(60));
    EXPECT_EQ(Amounts(scheduler.GetLeaderBoardRewards()), (std::vector<int>{1, 2}));
    EXPECT_EQ(scheduler.CurrentTokens(), 60);
    EXPECT_EQ(scheduler.NextLeaderboardItemIndex(), 2);
    // 60 - 55 leaves 5 trophies, below the lowest requirement of 10. The rewards follow the
    // present stock and not the best one ever held.
    world.TrophyStorage->DecreaseStoredItem(BigDouble(55));
    EXPECT_EQ(Amounts(scheduler.GetLeaderBoardRewards()), std::vector<int>{});
}

TEST_F(EventSchedulerTest, FinishingMovesToTheNextEventAndBackToTheFirst) {
    Logic::Models::Game::WorldModel second = World.EventWorld;
    second.Name = "SecondEvent";
    // The list now has two events, so one finish advances to this one and the next wraps round to
    // the first.
    World.Schedule._events->push_back(&second);
    Started();
    auto& scheduler = *State->EventScheduler;
    const auto first = scheduler.CurrentEventWorld;  // kept to look at once finished
    int finished = 0;
    auto watch = scheduler.EventFinished.Subscribe([&] { ++finished; });
    State->SwitchWorld();
    scheduler.FinishEvent();
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(scheduler.CurrentEventWorld, nullptr);
    EXPECT_EQ(scheduler.NextEvent(), &second);
    scheduler.StartEvent();
    EXPECT_EQ(scheduler.CurrentEventWorld->Config, &second);
    State->SwitchWorld();
    scheduler.FinishEvent();
    EXPECT_EQ(scheduler.NextEvent(), &World.EventWorld) << "after the last event, the first again";
    EXPECT_EQ(finished, 2);
    EXPECT_THROW(scheduler.FinishEvent(), Platform::InvalidOperationError) << "no event world to finish";
    // With two events the valid indexes are 0 and 1. Unlike the step after a finish, a bad stored
    // index is not wrapped but refused.
    scheduler._lastEventIndex = 2;  // a saved index outside the list
    EXPECT_THROW(scheduler.NextEvent(), Platform::IndexOutOfRangeError);
}

}  // namespace
