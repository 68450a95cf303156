/*
 * Checks how each kind of battle-pass mission turns happenings in the game into progress: what it
 * counts, how fractions are rounded, when it stops, and which world it listens to. A mission
 * starts counting once it is active, so each test starts a season and updates the pass before
 * raising anything. Main-world kinds are run through one table, while event kinds follow the
 * scheduler's current event world through a start, a finish and a reload. Throughout, Target() is
 * the progress reached so far, and the config's target is its upper limit.
 */
#include "Logic/Game/BattlePass/BpMission.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Logic/Game/BattlePass/PassWorld.h"
#include "Logic/Game/Events/EventScheduler.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/PackageFixture.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"

namespace {

using Logic::Game::BattlePass::BpMission;
using Logic::Game::BattlePass::BpMissionType;
using Platform::DateTime;
using Platform::DateTimeKind;
using Scripts::Utils::MathUtils::BigDouble;

// One mission of the type under test, active in a started season.
struct BpMissionTest : ::testing::Test, LegacyTests::PassWorld {
    // Returns the first mission of the pass, so the type under test has to be the first one added.
    // The reference points into State and is valid while that season lasts.
    BpMission& Active(BpMissionType type, int target) {
        AddMission(type, target);
        auto& pass = Started();
        pass.UpdateState();
        auto& mission = *(*pass.Missions())[0];
        // A function that returns a value cannot use ASSERT, so a mission that is not active is
        // reported here and the test goes on.
        EXPECT_TRUE(mission.IsActive());
        return mission;
    }
    Logic::Game::Science::ScienceManager& Science() const { return *State->MainState->ScienceManager; }
};

TEST_F(BpMissionTest, ATypeWithoutAKindIsLoggedAndGivesNoMission) {
    AddMission(BpMissionType::None, 1);
    AddMission(static_cast<BpMissionType>(42), 1);
    AddMission(BpMissionType::RankUp, 1);
    // The missions are made when the season starts, so the log has to be captured before Started
    // is called.
    PackageFixture::ScopedLogRecord log;
    auto& pass = Started();
    ASSERT_EQ(pass.Missions()->size(), 1u) << "only the known kind is made";
    EXPECT_NE(dynamic_cast<Logic::Game::BattlePass::BpRankUpMission*>((*pass.Missions())[0].get()), nullptr);
    // Errors come in config order. The name in the message uses the type's own name where it has
    // one and its number otherwise, as in Bp42Mission.
    EXPECT_EQ(log.Printer->Errors, (std::vector<std::string>{"Unknown bp mission type (Logic.Game.BattlePass.BpNoneMission)",
                                                             "Unknown bp mission type (Logic.Game.BattlePass.Bp42Mission)"}));
}

TEST_F(BpMissionTest, CollectScienceRoundsEachGainHalfToEvenAndStopsAtItsTarget) {
    auto& mission = Active(BpMissionType::CollectScience, 100);
    std::vector<int> shown;
    auto watch = mission.ProgressChanged.Subscribe([&](const BpMission::Progress& progress) { shown.push_back(progress.Value); });
    // 40.5 rounds to 40 and 41.5 to 42, together 82. Rounding halves up would give 83, and
    // dropping the fraction 81.
    Science().IncreaseStoredItem(BigDouble(40.5));
    Science().IncreaseStoredItem(BigDouble(41.5));
    Science().DecreaseStoredItem(BigDouble(50));
    EXPECT_EQ(shown, (std::vector<int>{40, 82})) << "spending does not count";
    EXPECT_TRUE(mission.IsActive());
    // 82 + 30 would be 112, but progress is held at the target of 100 and the mission completes.
    Science().IncreaseStoredItem(BigDouble(30));
    EXPECT_EQ(mission.Target(), 100);
    EXPECT_TRUE(mission.IsCompleted());
    Science().IncreaseStoredItem(BigDouble(30));
    EXPECT_EQ(shown, (std::vector<int>{40, 82, 100})) << "a completed mission stops watching";
    // Collect returns the mission's tokens, 10 by default in AddMission; after that there is
    // nothing left to pay.
    EXPECT_EQ(mission.Collect(), 10);
    EXPECT_EQ(mission.Collect(), 0) << "collected once";
}

TEST_F(BpMissionTest, OwnScienceCompletesAtTheAmountAndKeepsItsProgressWhenScienceFalls) {
    auto& mission = Active(BpMissionType::OwnScience, 50);
    Science().IncreaseStoredItem(BigDouble(30.9));
    EXPECT_EQ(mission.Target(), 30) << "the amount, truncated";
    // The store now holds 55.9, more than the 50 asked for, so progress stops at 50.
    Science().IncreaseStoredItem(BigDouble(25));
    EXPECT_TRUE(mission.IsCompleted());
    // This leaves 0.9 in the store, yet the completed mission does not fall back with it.
    Science().DecreaseStoredItem(BigDouble(55));
    EXPECT_EQ(mission.Target(), 50);
    EXPECT_TRUE(mission.IsCompleted());
}

// Each kind of the main world against the happening it counts.
TEST(BpMissionKindsTest, EachMainWorldKindCountsItsOwnHappening) {
    using State = Logic::Game::GameState;
    // Expected is the progress from a single happening; the loop raises each one twice.
    struct Case {
        BpMissionType Type;
        std::function<void(State&)> Happen;
        int Expected;
    };
    auto researcher = [](State& state) { return (*state.MainState->ScienceManager->Researchers())[0].get(); };
    // Halves round to even here too: spending 2.5 counts as 2 and receiving 3.5 cards as 4. The
    // rows expecting 0 show that unlocking the first industry does not count and that an event
    // kind ignores the main world.
    const std::vector<Case> cases = {
        {BpMissionType::PurchaseProducer, [](State& s) { s.MainState->ProducerPurchased.Raise(); }, 1},
        {BpMissionType::OpenChest, [](State& s) { s.ChestOpened.OnNext({}); }, 1},
        {BpMissionType::CollectRankMission, [](State& s) { s.MainState->RankManager->MissionCollected.OnNext(nullptr); }, 1},
        {BpMissionType::RankUp, [](State& s) { s.MainState->RankManager->RankCompleted.Raise(); }, 1},
        {BpMissionType::SpendScience, [](State& s) { s.MainState->ScienceManager->DecreaseStoredItem(BigDouble(2.5)); }, 2},
        {BpMissionType::CollectCard,
         [&](State& s) { s.MainState->ScienceManager->ResearcherCardReceived(researcher(s), BigDouble(3.5)); }, 4},
        {BpMissionType::PromoteManager,
         [&](State& s) {
             researcher(s)->Level = 1;  // a first unlock counts as a promotion here
             s.MainState->ScienceManager->ResearcherLevelUp(researcher(s));
         },
         1},
        {BpMissionType::UnlockProducer, [](State& s) { (*(*s.MainState->IndustryManagers())[0]->ProducingIndustries())[1]->BecomeUnlocked.Raise(); }, 1},
        {BpMissionType::UnlockIndustry, [](State& s) { (*s.MainState->IndustryManagers())[1]->BecomeUnlocked.Raise(); }, 1},
        {BpMissionType::UnlockIndustry, [](State& s) { (*s.MainState->IndustryManagers())[0]->BecomeUnlocked.Raise(); }, 0},
        {BpMissionType::EventPurchaseProducer, [](State& s) { s.MainState->ProducerPurchased.Raise(); }, 0},
    };
    for (const auto& test : cases) {
        // Each case gets its own world, so its mission is the first in the pass and no progress
        // carries over.
        LegacyTests::PassWorld world;
        // A target of 10 leaves room for the largest case, 2 * 4 = 8, so no result is cut off by
        // the limit.
        world.AddMission(test.Type, 10);
        auto& pass = world.Started();
        pass.UpdateState();
        auto& mission = *(*pass.Missions())[0];
        test.Happen(*world.State);
        // The repeat shows that progress adds up instead of being set to the latest amount.
        test.Happen(*world.State);
        EXPECT_EQ(mission.Target(), 2 * test.Expected) << "type " << static_cast<int>(test.Type);
    }
}

TEST_F(BpMissionTest, AnEventKindCountsOnlyInTheRunningEventWorldAndFollowsEachNewOne) {
    // Saturday inside the fixture's window (Friday 10:00 to Monday 10:00).
    Platform::ScopedLocalTimeZone zone(std::make_shared<Platform::ManualClock>(DateTime(2024, 3, 9, 12, 0, 0, DateTimeKind::Utc)));
    // The clock is replaced before the state is built, so the scheduler already finds itself
    // inside the event window.
    auto& mission = Active(BpMissionType::EventRankUp, 10);
    auto& scheduler = *State->EventScheduler;
    ASSERT_TRUE(scheduler.IsActive);
    State->MainState->RankManager->RankCompleted.Raise();
    EXPECT_EQ(mission.Target(), 0) << "no event world: nothing counts";

    State->StartEvent();
    // Holding the first world lets the test raise its events after the scheduler has finished with
    // it.
    auto first = scheduler.CurrentEventWorld;
    ASSERT_NE(first, nullptr);
    first->RankManager->RankCompleted.Raise();
    EXPECT_EQ(mission.Target(), 1);
    State->SwitchWorld();
    scheduler.FinishEvent();
    // This would make the progress 2 if the mission were still subscribed to the old world.
    first->RankManager->RankCompleted.Raise();
    EXPECT_EQ(mission.Target(), 1) << "a finished event no longer counts";

    State->StartEvent();
    // The mission moves to the new world without starting over: 1 from the first event plus 1
    // here.
    scheduler.CurrentEventWorld->RankManager->RankCompleted.Raise();
    EXPECT_EQ(mission.Target(), 2) << "the next event world counts, progress carried over";
}

TEST_F(BpMissionTest, AWrittenAndReadEventMissionFollowsTheReadScheduler) {
    // The replaced clock stays in force until the test ends, so the state is also read back inside
    // the event window.
    Platform::ScopedLocalTimeZone zone(std::make_shared<Platform::ManualClock>(DateTime(2024, 3, 9, 12, 0, 0, DateTimeKind::Utc)));
    auto& mission = Active(BpMissionType::EventCollectScience, 100);
    State->StartEvent();
    State->EventScheduler->CurrentEventWorld->ScienceManager->IncreaseStoredItem(BigDouble(5));
    ASSERT_EQ(mission.Target(), 5);

    auto read = WrittenAndRead();
    ASSERT_NE(read, nullptr);
    // The read state is taken through its loaded step before anything is raised in it, as Started
    // does for a new game.
    read->StateLoaded();
    auto& readMission = *(*read->BattlePass->Missions())[0];
    ASSERT_NE(read->EventScheduler->CurrentEventWorld, nullptr);
    read->EventScheduler->CurrentEventWorld->ScienceManager->IncreaseStoredItem(BigDouble(6));
    // 5 saved plus 6 gained in the read event world; listening to the original world would leave
    // it at 5.
    EXPECT_EQ(readMission.Target(), 11);
}

}  // namespace
