/*
 * Checks a single reward step of the battle pass: how it takes in tokens, when its free and
 * premium halves may be collected, and what the game state credits for them. Tokens go in either
 * directly or through the pass, which hands the excess to the next step. Collecting a half just
 * marks it as taken, while CollectBattlePassReward on the state also pays it out.
 */
#include "Logic/Game/BattlePass/BpRewardContainer.h"

#include <gtest/gtest.h>

#include "Logic/Game/BattlePass/PassWorld.h"
#include "Logic/Game/Industries/GoldStorage.h"

namespace {

using Logic::Game::BattlePass::BpRewardContainer;

struct BpRewardContainerTest : ::testing::Test, LegacyTests::PassWorld {
    // State is made by Started, so that has to run before any step is fetched.
    BpRewardContainer& Step(std::size_t index) const { return *(*State->BattlePass->Rewards())[index]; }
};

TEST_F(BpRewardContainerTest, AStepKeepsWhatFitsAndReturnsTheExcess) {
    AddStep(10);
    Started();
    auto& step = Step(0);
    EXPECT_EQ(step.AddTokens(7), 0);
    EXPECT_FALSE(step.IsCompleted());
    // The step holds 7 of 10, so 3 of these 5 tokens fit and 2 come back.
    EXPECT_EQ(step.AddTokens(5), 2);
    EXPECT_EQ(step.Tokens, 10);
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(step.RequiredTokens(), 10);
    // The id is the model's name, which AddStep numbers from 1.
    EXPECT_EQ(step.Id(), "BpStep1");
}

TEST_F(BpRewardContainerTest, EachHalfOfAFullStepIsTakenOnceAndThePremiumHalfOnlyWhilePremium) {
    AddStep(10);
    AddStep(10);
    auto& pass = Started();
    // 10 tokens fill the first step and the other 5 go to the second, giving one full and one
    // partial step.
    pass.AddTokens(15);
    auto& full = Step(0);
    auto& partial = Step(1);

    EXPECT_FALSE(partial.Free->Collect()) << "a step not full refuses its free half";
    EXPECT_TRUE(full.Free->Collect());
    EXPECT_FALSE(full.Free->Collect()) << "taken once";
    EXPECT_FALSE(full.Premium->Collect()) << "not premium yet";

    pass.ActivatePremium();
    EXPECT_FALSE(partial.Premium->Collect()) << "premium, but the step is not full";
    EXPECT_TRUE(full.Premium->Collect()) << "a step filled before the purchase unlocks too";
    EXPECT_FALSE(full.Premium->Collect());
    // The refused attempts must not have marked the halves as taken, or they would be lost once
    // the step fills.
    EXPECT_FALSE(partial.Free->IsCollected);
    EXPECT_FALSE(partial.Premium->IsCollected);
}

TEST_F(BpRewardContainerTest, TheGameStateCreditsATakenHalfAndNothingForARefusal) {
    AddStep(10);
    auto& pass = Started();
    pass.AddTokens(10);
    auto& step = Step(0);
    // The gold is compared with this starting balance, so the test does not depend on what a new
    // game holds.
    const double gold = State->GoldStorage->StoreItem()->Amount->Value().ToDouble();
    auto granted = State->CollectBattlePassReward(step.Free.get());
    ASSERT_TRUE(granted.has_value());
    ASSERT_EQ(granted->size(), 1u);
    EXPECT_EQ((*granted)[0].Items[0]->Item, &World.Gold);
    // AddStep sets 5 gold as the free half.
    EXPECT_EQ(State->GoldStorage->StoreItem()->Amount->Value().ToDouble(), gold + 5);
    EXPECT_FALSE(State->CollectBattlePassReward(step.Free.get()).has_value()) << "a second take is refused";
    EXPECT_FALSE(State->CollectBattlePassReward(step.Premium.get()).has_value()) << "not premium";
    // Neither refusal changed the balance.
    EXPECT_EQ(State->GoldStorage->StoreItem()->Amount->Value().ToDouble(), gold + 5);
}

}  // namespace
