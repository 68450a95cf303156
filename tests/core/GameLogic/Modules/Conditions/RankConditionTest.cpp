/*
 * Conditions on the player's rank are created against a real rank module that starts at rank 2,
 * then read as the rank moves. The satisfied flag follows the rank both ways, while the counter
 * keeps the one it gained. A new condition reads the present rank when it is created, so it need
 * not wait for a change.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/RankCondition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameLogic/Modules/Conditions/ConditionModule.h"
#include "GameLogic/Modules/Gacha/GachaTypeStatsProcessor.h"
#include "GameLogic/Modules/Rank/RankModule.h"
#include "Utils/MessageBus/MessageBus.h"
#include "support/RecordingRewardApplier.h"

namespace {

using Balance::ConditionData;
using Balance::ConditionType;
using NewLogic::GameLogic::Modules::Conditions::ConditionModule;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::Level;

bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

ConditionData RankReached(double threshold) {
    ConditionData data;
    data.ConditionType = ConditionType::RankReached;
    data.Threshold = BigDouble(threshold);
    return data;
}

struct RankConditionTest : ::testing::Test {
    std::shared_ptr<PlayerState::WorldState> state = std::make_shared<PlayerState::WorldState>();
    std::shared_ptr<GameLogic::Modules::Rank::RankModule> rank;
    std::unique_ptr<ConditionModule> conditions;

    RankConditionTest() {
        // The rank is set before the module and the conditions are built, so both start from rank
        // 2.
        state->Rank = Level(2);
        rank = std::make_shared<GameLogic::Modules::Rank::RankModule>(
            state, std::make_shared<CoreTests::RecordingRewardApplier>(),
            std::make_shared<std::vector<Balance::RankData>>(4),
            std::make_shared<GameLogic::Modules::Gacha::GachaTypeStatsProcessor>());
        // The rank module is passed as a function that returns it; the capture holds its own
        // shared_ptr, so the module lives as long as that function.
        conditions = std::make_unique<ConditionModule>(
            nullptr, std::make_shared<Utils::MessageBus::MessageBus>(), nullptr, nullptr, nullptr,
            [rank = rank]() -> std::shared_ptr<GameLogic::Modules::Rank::IRankModule> { return rank; });
    }
};

TEST_F(RankConditionTest, AThresholdOf3Point9NeedsRank3AndTheCounterStaysOnceReached) {
    // The fraction is dropped: 3.9 asks for rank 3, so rank 2 fails and the single RankUp to 3 is
    // enough. Rounding up would ask for rank 4.
    auto condition = conditions->CreateCondition(RankReached(3.9));
    EXPECT_FALSE(condition->IsSatisfied().Value());
    EXPECT_TRUE(Same(condition->Counter().Value(), BigDouble::Zero));
    // The target stays zero for this type, so it can't be used to tell which rank is needed.
    EXPECT_TRUE(Same(condition->Target(), BigDouble::Zero));

    rank->RankUp();
    EXPECT_TRUE(condition->IsSatisfied().Value());
    EXPECT_TRUE(Same(condition->Counter().Value(), BigDouble::One));

    // Going back to rank 1 clears the satisfied flag but not the counter, so the two can disagree
    // from here on.
    rank->SetRankForce(Level(1));
    EXPECT_FALSE(condition->IsSatisfied().Value());
    EXPECT_TRUE(Same(condition->Counter().Value(), BigDouble::One));
}

TEST_F(RankConditionTest, AReachedRankIsSatisfiedAtOnce) {
    auto condition = conditions->CreateCondition(RankReached(2));
    EXPECT_TRUE(condition->IsSatisfied().Value());
    EXPECT_TRUE(Same(condition->Counter().Value(), BigDouble::One));
}

}  // namespace
