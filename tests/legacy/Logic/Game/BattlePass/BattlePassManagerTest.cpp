/*
 * Takes a battle pass through its life: a rank start at the unlock rank begins a season, missions
 * fall due one after another, collected tokens fill the reward steps, and a season past its end
 * gives way to a new one. Missions and steps are added to the config before the state is set up,
 * because the season is built from them. Time moves when a test assigns CurrentTime, and the
 * following UpdateState call lets the pass act on it. Several cases write the state and read it
 * back to check that the pass carries on from its saved progress.
 */
#include "Logic/Game/BattlePass/BattlePassManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "Logic/Game/BattlePass/PassWorld.h"
#include "Logic/Game/Science/ScienceManager.h"

namespace {

using Logic::Game::BattlePass::BpMission;
using Logic::Game::BattlePass::BpMissionType;
using Platform::DateTime;
using Platform::TimeSpan;
using Scripts::Utils::MathUtils::BigDouble;

// Complete works on an active OpenChest mission with a target of 1, since it raises a single chest
// event.
struct BattlePassManagerTest : ::testing::Test, LegacyTests::PassWorld {
    // The mission as Completed, through its own happening (a chest opened).
    void Complete(BpMission& mission) const {
        // The event goes out on the whole state, so other active OpenChest missions would advance
        // too.
        State->ChestOpened.OnNext({});
        // A failed ASSERT leaves this helper but not the calling test, which then carries on.
        ASSERT_TRUE(mission.IsCompleted());
    }
    std::vector<int> Tokens() const {
        std::vector<int> tokens;
        // The steps are fetched anew on each call, so the result also holds after a new season has
        // replaced them.
        for (const auto& step : *State->BattlePass->Rewards()) tokens.push_back(step->Tokens);
        return tokens;
    }
};

TEST_F(BattlePassManagerTest, WaitsForTheUnlockRankThenNeverReactsToRankStartsAgain) {
    AddStep(10);
    // Setup is called directly because Started would already raise the rank to 5 and begin the
    // season.
    State = World.Setup();
    auto& pass = *State->BattlePass;
    EXPECT_FALSE(pass.Activated());
    RankUp(*State, 4);
    EXPECT_FALSE(pass.Activated()) << "rank 4 is below the unlock rank";
    // MinValue is the reset time of a pass that has not started a season.
    EXPECT_EQ(pass._timeOfReset, DateTime::MinValue());

    RankUp(*State, 5);
    ASSERT_TRUE(pass.Activated());
    EXPECT_EQ(pass._timeOfReset, State->CurrentTime + World.BattlePass.Duration);
    // Holding the old step keeps it alive, so a new step could not take over its address and pass
    // the comparison below.
    const auto step = (*pass.Rewards())[0];
    State->CurrentTime += TimeSpan::FromDays(1);
    RankUp(*State, 6);
    EXPECT_EQ((*pass.Rewards())[0], step) << "no second season from a later rank start";
    // The clock has moved on by one day, so taking that day off gives the original end; a
    // restarted season would end a day later.
    EXPECT_EQ(pass._timeOfReset, State->CurrentTime - TimeSpan::FromDays(1) + World.BattlePass.Duration);
}

TEST_F(BattlePassManagerTest, ALoadedPassNeverActivatedStartsDuringSetUpOnceThePlayerIsPastTheRank) {
    AddStep(10);
    State = World.Setup();
    State->MainState->RankManager->ForceLevel(7);  // the rank grew, no rank start seen
    ASSERT_FALSE(State->BattlePass->Activated());
    auto read = WrittenAndRead();
    ASSERT_NE(read, nullptr);
    auto& pass = *read->BattlePass;
    ASSERT_TRUE(pass.Activated()) << "the after-read set-up checks the rank again";
    const auto reset = pass._timeOfReset;
    EXPECT_EQ(reset, read->CurrentTime + World.BattlePass.Duration);
    // The clock moves before the next rank start, so a second season would show up as a later
    // reset time.
    read->CurrentTime += TimeSpan::FromHours(3);
    RankUp(*read, 8);
    EXPECT_EQ(pass._timeOfReset, reset) << "it no longer waits for rank starts";
}

TEST_F(BattlePassManagerTest, APassOutsideItsStatesRegistryStartsNoSeasonThatCouldNotBeReadBack) {
    AddStep(10);
    // Each round builds a new state from the same config and damages the pass in one way, so the
    // two causes are tested apart.
    for (const bool destroyed : {true, false}) {
        State = World.Setup();
        State->MainState->RankManager->ForceLevel(7);
        if (destroyed)
            State->BattlePass->_destroyed = true;
        else
            State->BattlePass->_id = 0;  // saved without an id: never registered
        auto read = WrittenAndRead();
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(read->BattlePass->Activated()) << (destroyed ? "destroyed" : "no id");
        // WrittenAndRead writes State, so the state just read has to take its place before the
        // second trip.
        State = read;
        std::shared_ptr<Logic::Game::GameState> again;
        ASSERT_NO_THROW(again = WrittenAndRead());
        ASSERT_NE(again, nullptr);
        // Equal output from both writes shows that the pass left unstarted adds nothing on a
        // further load.
        EXPECT_EQ(StateTests::Write(again), StateTests::Write(read));
    }
}

TEST_F(BattlePassManagerTest, ACooldownTooLongForTheDueTimesIsRefused) {
    // The first three missions are due at once, so it takes a fourth for the cooldown to count;
    // adding TimeSpan::MaxValue to the current time gives a date that DateTime cannot hold.
    for (int i = 0; i < 5; ++i) AddMission(BpMissionType::OpenChest, 1);
    World.BattlePass.MissionCooldown = TimeSpan::MaxValue();
    World.BattlePass.UnlockAtRank = 1;  // the season starts inside Setup, where errors are not swallowed
    EXPECT_THROW(World.Setup(), Platform::ArgumentOutOfRangeError);
}

TEST_F(BattlePassManagerTest, MissionsFallDueOneCooldownApartAfterTheFirstThree) {
    for (int i = 0; i < 5; ++i) AddMission(BpMissionType::OpenChest, 1);
    auto& pass = Started();
    const DateTime now = State->CurrentTime;
    const auto& missions = *pass.Missions();
    ASSERT_EQ(missions.size(), 5u);
    const TimeSpan hour = TimeSpan::FromHours(1);
    // From index 3 on, mission i is due at now plus (i - 2) cooldowns, so the fifth comes two
    // hours later. This relies on the world's configured cooldown being one hour.
    const std::vector<DateTime> due = {now, now, now, now + hour, now + hour + hour};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(missions[i]->ActivationTime(), due[i]) << "mission " << i;

    // A mission that is due becomes active in an update, so the states are read after one.
    pass.UpdateState();
    const auto states = [&] {
        std::vector<bool> active;
        for (const auto& mission : missions) active.push_back(mission->IsActive());
        return active;
    };
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true, false, false}));
    // One second short of the due time is still too early, while the exact due time below is
    // enough.
    State->CurrentTime = now + hour - TimeSpan::FromSeconds(1);
    pass.UpdateState();
    EXPECT_FALSE(missions[3]->IsActive()) << "a mission due later stays waiting";
    State->CurrentTime = now + hour;
    State->UpdateState(0);  // the game state's update reaches the pass
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(BattlePassManagerTest, CollectedTokensFillTheStepsInOrderAndTheRestIsDropped) {
    // The mission pays 25 tokens into steps of 10, 10 and 20: the first two fill up and the third
    // keeps the remaining 5. That makes two full steps, so the level is 3.
    AddMission(BpMissionType::OpenChest, 1, 25);
    for (int tokens : {10, 10, 20}) AddStep(tokens);
    auto& pass = Started();
    // The mission has to be active before the chest event, or it would not count it.
    pass.UpdateState();
    auto& mission = *(*pass.Missions())[0];
    Complete(mission);
    State->CollectBattlePassMission(&mission);
    EXPECT_EQ(Tokens(), (std::vector<int>{10, 10, 5}));
    EXPECT_EQ(pass.GetLevel(), 3);
    EXPECT_TRUE(mission.IsCollected());
    State->CollectBattlePassMission(&mission);
    EXPECT_EQ(Tokens(), (std::vector<int>{10, 10, 5})) << "a mission pays once";

    // The third step has room for 15 of these 30 tokens; the other 15 are dropped.
    pass.AddTokens(30);
    EXPECT_EQ(Tokens(), (std::vector<int>{10, 10, 20}));
    EXPECT_EQ(pass.GetLevel(), 3) << "all full: the number of steps";
}

TEST_F(BattlePassManagerTest, ASeasonPastItsEndIsReplacedByANewOneOnTheNextUpdate) {
    AddMission(BpMissionType::CollectScience, 100);
    AddStep(10);
    auto& pass = Started();
    pass.UpdateState();
    pass.ActivatePremium();
    pass.AddTokens(10);
    // This reference keeps the old mission alive after the season is replaced, so its progress can
    // still be read at the end.
    auto old = (*pass.Missions())[0];
    int premiumChanges = 0;
    // Subscribing after ActivatePremium leaves the purchase uncounted, so the single change seen
    // later is the new season clearing the premium status. The subscription lasts as long as watch
    // is held.
    auto watch = pass.UpdatePremiumStatus.Subscribe([&] { ++premiumChanges; });

    // At exactly the reset time the season is still running; it is replaced once the clock is past
    // it.
    State->CurrentTime = pass._timeOfReset;
    pass.UpdateState();
    EXPECT_EQ((*pass.Missions())[0], old) << "the season runs up to its end";
    State->CurrentTime += TimeSpan::FromSeconds(1);
    pass.UpdateState();
    EXPECT_FALSE(pass.IsPremium);
    EXPECT_EQ(premiumChanges, 1);
    EXPECT_EQ(Tokens(), std::vector<int>{0});
    EXPECT_EQ(pass._timeOfReset, State->CurrentTime + World.BattlePass.Duration);
    ASSERT_NE((*pass.Missions())[0], old);
    EXPECT_EQ((*pass.Missions())[0]->ActivationTime(), State->CurrentTime);
    State->MainState->ScienceManager->IncreaseStoredItem(BigDouble(30));
    // Target() reports the progress made so far, not the amount the config asks for, so 0 means
    // the gain of 30 was not counted.
    EXPECT_EQ(old->Target(), 0) << "the old season's missions stop watching";
}

TEST_F(BattlePassManagerTest, AWrittenAndReadPassGoesOnAsBefore) {
    AddMission(BpMissionType::CollectScience, 100);
    AddMission(BpMissionType::OpenChest, 1);
    AddStep(10);
    AddStep(10);
    auto& pass = Started();
    pass.UpdateState();
    // The saved progress is mixed on purpose: 30 of 100 on the first mission, the second
    // completed, the first step full and the second empty.
    State->MainState->ScienceManager->IncreaseStoredItem(BigDouble(30));
    State->ChestOpened.OnNext({});
    pass.AddTokens(10);
    (*pass.Rewards())[1]->Premium = nullptr;  // an old step saved without its premium half

    auto read = WrittenAndRead();
    ASSERT_NE(read, nullptr);
    auto& readPass = *read->BattlePass;
    const auto& missions = *readPass.Missions();
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[0]->Target(), 30);
    EXPECT_TRUE(missions[1]->IsCompleted());
    read->StateLoaded();
    read->MainState->ScienceManager->IncreaseStoredItem(BigDouble(12));
    // The saved 30 plus the new 12.
    EXPECT_EQ(missions[0]->Target(), 42) << "an Active mission listens again with its saved progress";
    // The mission's 10 tokens skip the full first step and fill the second.
    read->CollectBattlePassMission(missions[1].get());
    EXPECT_EQ((*readPass.Rewards())[1]->Tokens, 10) << "the read mission pays into the read track";

    const auto& steps = *readPass.Rewards();
    for (const auto& step : steps) {
        // The links from a step to its pass and from each half to its step must lead into the read
        // objects, not back to the originals or to null.
        EXPECT_EQ(step->Manager().get(), &readPass);
        ASSERT_NE(step->Premium, nullptr) << "a missing half is made anew";
        EXPECT_EQ(step->Free->Container, step.get());
        EXPECT_EQ(step->Premium->Container, step.get());
    }
    EXPECT_FALSE(steps[1]->Premium->IsCollected);
    // The first step is full, so the missing premium status is what refuses this.
    EXPECT_FALSE(steps[0]->Premium->Collect());
    readPass.ActivatePremium();
    EXPECT_TRUE(steps[0]->Premium->Collect()) << "the premium half follows the read pass";
}

}  // namespace
