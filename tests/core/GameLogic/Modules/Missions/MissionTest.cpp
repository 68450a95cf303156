/*
 * Follows a single mission from hidden through started and completed to collected. The mission
 * creates its condition when activated, copies the condition's count and result into the saved
 * state, and lets the reward be claimed once. The tests drive it by changing gold or the rank,
 * then compare the observable status with the state object they passed in. A state saved as
 * started activates the mission in the constructor, so no call to Activate is needed after a load.
 */
#include "GameLogic/Modules/Missions/Mission.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameLogic/Modules/Missions/MissionsFixture.h"

namespace {

using Balance::ConditionType;
using CoreTests::MissionsFixture;
using GameLogic::Modules::Missions::Mission;
using PlayerState::Missions::MissionStatus;
using Scripts::Utils::MathUtils::BigDouble;

// Takes the state from the caller, so a test can keep its own pointer to it and see exactly what
// the mission writes to the save.
struct MissionTest : ::testing::Test, MissionsFixture {
    std::shared_ptr<Mission> Make(const Balance::MissionData& data, const std::shared_ptr<PlayerState::Missions::MissionStateData>& state) {
        return std::make_shared<Mission>(data, state, conditions, rewards);
    }
};

TEST_F(MissionTest, FollowsItsConditionOnceActivatedAndWritesThroughToTheSave) {
    auto state = State("m1", MissionStatus::Hidden);
    auto mission = Make(Data("m1"), state);
    EXPECT_EQ(mission->Status().Value(), MissionStatus::Hidden);
    // A hidden mission has no condition yet, so gold changes could not move it.
    EXPECT_FALSE(mission->Condition());

    mission->Activate();
    ASSERT_TRUE(mission->Condition());
    EXPECT_EQ(state->Status, MissionStatus::Started);

    // The default target is 10, so 4 gold gives 4 / 10 = 0.4. The raw count, not the fraction,
    // goes into the save.
    SetGold(4);
    EXPECT_FLOAT_EQ(mission->Progress().Value(), 0.4f);
    EXPECT_TRUE(state->Counter == BigDouble(4.0));
    EXPECT_FALSE(mission->IsCompleted().Value());

    SetGold(12);
    EXPECT_EQ(mission->Status().Value(), MissionStatus::Completed);
    EXPECT_EQ(state->Status, MissionStatus::Completed);
    EXPECT_TRUE(mission->IsCompleted().Value());

    // Spending below the threshold takes a completed mission back to Started.
    SetGold(9);
    EXPECT_EQ(mission->Status().Value(), MissionStatus::Started);
    EXPECT_FALSE(mission->IsCompleted().Value());
}

TEST_F(MissionTest, ASavedActiveMissionResumesItsCountOnLoad) {
    // 5 of 10 earned before the save; the saved status alone activates it.
    auto state = State("m1", MissionStatus::Started, 5);
    auto mission = Make(Data("m1", 1, 10.0, std::nullopt, ConditionType::ResourcesEarnedSinceSubscription), state);
    ASSERT_TRUE(mission->Condition());
    // The count goes on from the saved 5: gold rising from 0 to 3 adds 3, giving 8. The next step
    // from 3 to 5 adds 2 and reaches 10, and reaching the target exactly is enough.
    SetGold(3);
    EXPECT_TRUE(state->Counter == BigDouble(8.0));
    SetGold(5);
    EXPECT_EQ(mission->Status().Value(), MissionStatus::Completed);
}

TEST_F(MissionTest, WithoutAConditionItIsMetAtOnceAndShowsFullProgress) {
    auto mission = Make(Data("m1", 1, std::nullopt), State("m1", MissionStatus::Hidden));
    mission->Activate();
    EXPECT_EQ(mission->Status().Value(), MissionStatus::Completed);
    EXPECT_EQ(mission->Progress().Value(), 1.0f);
}

TEST_F(MissionTest, AConditionWithATargetOfZeroShowsFullProgressOnlyOnceMet) {
    // Rank conditions have a target of 0; so has a saved event rank, judged once (no event world: unmet).
    Balance::MissionData rankData = Data("m1");
    rankData.Condition = Balance::ConditionData{ConditionType::RankReached, BigDouble(3.0), ""};
    Balance::MissionData eventData = Data("m2");
    eventData.Condition = Balance::ConditionData{ConditionType::RankReachedInLte, BigDouble(2.0), ""};
    auto rankMission = Make(rankData, State("m1", MissionStatus::Started));
    auto eventMission = Make(eventData, State("m2", MissionStatus::Started));
    // With a target of 0 there is nothing to divide by, so progress is either 0 or 1 and follows
    // whether the condition is met. The fixture's rank starts at 1, below the 3 needed.
    EXPECT_EQ(rankMission->Progress().Value(), 0.0f);
    EXPECT_EQ(eventMission->Progress().Value(), 0.0f);

    rank->SetRank(3);
    EXPECT_EQ(rankMission->Status().Value(), MissionStatus::Completed);
    EXPECT_EQ(rankMission->Progress().Value(), 1.0f);
}

TEST_F(MissionTest, CollectingSetsTheStatusBeforeThePayment) {
    SetGold(20);
    auto state = State("m1", MissionStatus::Hidden);
    auto mission = Make(Data("m1"), state);
    EXPECT_FALSE(mission->TryCollectReward());  // still Hidden
    mission->Activate();

    std::vector<MissionStatus> statusAtPayment;
    // The hook reads the saved status in the middle of the payment. Since it is already Collected
    // there, code that runs because of the reward cannot find the mission still open.
    rewards->onApply = [&](const Balance::Rewards::RewardData&) { statusAtPayment.push_back(state->Status); };
    EXPECT_TRUE(mission->TryCollectReward());
    EXPECT_EQ(statusAtPayment, std::vector{MissionStatus::Collected});
    ASSERT_EQ(rewards->applied.size(), 1u);
    EXPECT_EQ(rewards->applied[0].Reward.RewardId, "science");
    EXPECT_TRUE(rewards->applied[0].Register);
    // A collected mission still counts as completed.
    EXPECT_TRUE(mission->IsCompleted().Value());

    EXPECT_FALSE(mission->TryCollectReward());
    EXPECT_EQ(rewards->applied.size(), 1u);
    // Collected is final: the condition changing or a new activation leaves it alone.
    SetGold(0);
    mission->Activate();
    EXPECT_EQ(mission->Status().Value(), MissionStatus::Collected);
}

TEST_F(MissionTest, ARepeatedActivationReplacesTheConditionInsteadOfAddingOne) {
    auto state = State("m1", MissionStatus::Hidden);
    auto mission = Make(Data("m1", 1, 10.0, std::nullopt, ConditionType::ResourcesEarnedSinceSubscription), state);
    mission->Activate();
    SetGold(4);
    mission->Activate();
    // The mission was created hidden, so the two entries come from the two calls to Activate.
    ASSERT_EQ(conditions->created.size(), 2u);
    EXPECT_EQ(mission->Condition(), conditions->created[1]);

    // Gold goes from 4 to 7. The new condition started from the saved 4 and adds 3; had the first
    // one stayed subscribed, it would read 7 as well.
    SetGold(7);
    EXPECT_TRUE(conditions->created[0]->Counter().Value() == BigDouble(4.0));  // released
    EXPECT_TRUE(conditions->created[1]->Counter().Value() == BigDouble(7.0));  // from the saved 4
    EXPECT_TRUE(state->Counter == BigDouble(7.0));
}

TEST_F(MissionTest, DisposeReleasesTheCondition) {
    auto state = State("m1", MissionStatus::Hidden);
    auto mission = Make(Data("m1"), state);
    mission->Activate();
    // Disposing cuts the link to gold but leaves the saved state as it was: 50 is above the target
    // of 10, yet status and count do not move.
    mission->Dispose();
    SetGold(50);
    EXPECT_EQ(state->Status, MissionStatus::Started);
    EXPECT_TRUE(state->Counter == BigDouble(0.0));
}

TEST_F(MissionTest, ShortDescriptionNamesTheConditionTypeAndId) {
    auto mission = Make(Data("m1"), State("m1", MissionStatus::Hidden));
    // The text is available while the mission is hidden and has no live condition.
    EXPECT_EQ(mission->GetShortDescription(), "ResourceQuantity gold");
}

}  // namespace
