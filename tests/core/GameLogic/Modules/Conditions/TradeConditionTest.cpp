/*
 * Conditions on an item's trade level are driven through a real trade module and its resources.
 * The condition shows the level as its counter and the threshold as its target, and it follows the
 * level until it is disposed. Ids that can't name a trade are refused on creation with an argument
 * error.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/TradeCondition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameLogic/Modules/Conditions/ConditionModule.h"
#include "GameLogic/Modules/Trade/TradeTestWorld.h"
#include "Utils/MessageBus/MessageBus.h"
#include "errors/Error.h"

namespace {

using Balance::ConditionData;
using Balance::ConditionType;
using NewLogic::GameLogic::Modules::Conditions::ConditionModule;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

// An empty threshold leaves the data's Threshold unset, which is a different case from a threshold
// of zero.
ConditionData Trade(const char* id, std::optional<double> threshold) {
    ConditionData data;
    data.ConditionType = ConditionType::TradesSinceSubscription;
    data.ConditionId = id;
    if (threshold) data.Threshold = BigDouble(*threshold);
    return data;
}

struct TradeConditionTest : ::testing::Test {
    CoreTests::TradeTestWorld trades;
    std::unique_ptr<ConditionModule> conditions;

    TradeConditionTest() {
        (*trades.levels)[ItemId("iron")] = 2;
        // The iron level goes in before Build, and the lambda below copies trades.module as it
        // stands afterwards, so this order has to be kept.
        trades.Build();
        conditions = std::make_unique<ConditionModule>(
            trades.resources, std::make_shared<Utils::MessageBus::MessageBus>(), nullptr, nullptr, nullptr, nullptr,
            [module = trades.module]() -> std::shared_ptr<GameLogic::Modules::Trade::ITradeModule> { return module; });
    }
};

TEST_F(TradeConditionTest, FollowsTheTradeLevelUpAndDown) {
    auto condition = conditions->CreateCondition(Trade("Iron", 2), BigDouble(40.0));  // the counter is not used
    // Level 2 meets the threshold of 2 exactly. The counter reads 2 rather than the 40 passed in,
    // and "Iron" matches the item stored as "iron".
    EXPECT_TRUE(condition->IsSatisfied().Value());
    EXPECT_TRUE(Same(condition->Counter().Value(), BigDouble(2.0)));
    EXPECT_TRUE(Same(condition->Target(), BigDouble(2.0)));
    EXPECT_EQ(condition->Type(), ConditionType::TradesSinceSubscription);

    // A reset takes the level from 2 to 0, so a condition that was satisfied becomes unsatisfied
    // again.
    trades.module->Reset();
    EXPECT_FALSE(condition->IsSatisfied().Value());
    EXPECT_TRUE(Same(condition->Counter().Value(), BigDouble::Zero));

    condition->Dispose();  // no longer follows the trade
    // The iron is added first so that the trade has stock to work with; the disposed condition
    // must keep its last counter of zero whatever the trade does.
    trades.resources->AddAmount(ItemId("iron"), BigDouble(30.0));
    trades.Trader("iron").Trade();
    EXPECT_TRUE(Same(condition->Counter().Value(), BigDouble::Zero));
}

TEST_F(TradeConditionTest, WithoutAThresholdOneLevelIsEnough) {
    // No level is set for copper in the fixture, so the default target of one is not yet met.
    auto condition = conditions->CreateCondition(Trade("copper", std::nullopt));
    EXPECT_TRUE(Same(condition->Target(), BigDouble::One));
    EXPECT_FALSE(condition->IsSatisfied().Value());
}

TEST_F(TradeConditionTest, AnyAndItemsWithoutATradeAreRefused) {
    // Returns the text of the argument error, or "no error" when creation succeeds, so that a
    // missing refusal shows up as a failed comparison.
    const auto message = [&](const char* id) {
        try {
            conditions->CreateCondition(Trade(id, 1));
        } catch (const Platform::ArgumentError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message("ANY"), "Does trade condition really have to look for \"ANY\" target?");
    // The message names the item in lower case although the id was given as "Gold".
    EXPECT_EQ(message("Gold"), "gold is not a tradable item");
}

}  // namespace
