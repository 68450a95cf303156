/*
 * A condition on an unlocked industry is built by the test world and then read through its
 * satisfied flag and counter. Unlocks go through the same world, so a change there must reach the
 * condition with no further call.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/IndustryUnlockedCondition.h"

#include <gtest/gtest.h>

#include "GameLogic/Modules/Industries/IndustryTestWorld.h"

namespace {

using Balance::ConditionType;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using World = CoreTests::IndustryTestWorld;

bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

TEST(IndustryUnlockedConditionTest, WaitsForItsOwnIndustryOnly) {
    World world;
    auto condition =
        world.conditions->CreateCondition(World::Condition(ConditionType::IndustryUnlocked, "forge", std::nullopt));
    // Unlocking farm must leave a condition on forge unsatisfied, with its counter still at zero.
    world.wrap->UnlockIndustry(ItemId("farm"));
    EXPECT_FALSE(condition->IsSatisfied().Value());
    EXPECT_TRUE(Same(condition->Counter().Value(), BigDouble::Zero));

    world.wrap->UnlockIndustry(ItemId("forge"));
    EXPECT_TRUE(condition->IsSatisfied().Value());
    EXPECT_TRUE(Same(condition->Counter().Value(), BigDouble::One));
}

TEST(IndustryUnlockedConditionTest, AnIndustryUnlockedBeforeIsSatisfiedAtOnce) {
    World world;
    world.wrap->UnlockIndustry(ItemId("forge"));
    // The id is given in upper case and still has to match the forge unlocked above. Nothing is
    // unlocked after creation, so the condition must read the present state itself.
    auto condition = world.conditions->CreateCondition(World::Condition(ConditionType::IndustryUnlocked, "FORGE", 5));
    EXPECT_TRUE(condition->IsSatisfied().Value());
    EXPECT_TRUE(Same(condition->Target(), BigDouble::One));  // the threshold plays no part
}

}  // namespace
