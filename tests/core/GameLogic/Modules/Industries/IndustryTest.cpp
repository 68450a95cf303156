/*
 * Follows a single industry through unlocking, payment, visibility and interaction, using the real
 * resource, wrapper and condition modules of the test world. An unlock spends the cost from the
 * resources, then shows up in the industry's own flag, the saved set, the wrapper's add event and
 * the conditions waiting for it. A test puts money or saved ids into the world and reads the
 * results back from those same shared objects.
 */
#include "GameLogic/Modules/Industries/Industry.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameLogic/Modules/Industries/IndustryTestWorld.h"
#include "errors/Error.h"

namespace {

using Balance::ConditionType;
using GameLogic::Modules::Industries::Industry;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using World = CoreTests::IndustryTestWorld;

// Equality is built from less-than alone: two amounts are the same when neither is below the
// other.
bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

struct IndustryTest : ::testing::Test {
    World world;

    // The result is built directly in the caller's variable, so returning by value neither copies
    // nor moves the industry.
    Industry Make(const Balance::IndustryData& data) { return Industry(data, *world.conditions, world.wrap, world.resources); }
};

TEST_F(IndustryTest, UnlockPaysTheCostOnceSavesAndAnnouncesItAndSatisfiesItsCondition) {
    // 120 cash less the cost of 50 leaves 70. Paying again on the second Unlock would leave 20.
    world.resources->AddAmount(ItemId("cash"), BigDouble(120.0));
    auto forge = Make(World::Industry("forge", "iron", 50));
    // The condition exists before the unlock and spells the id with a capital, so it has to react
    // to the change and match regardless of case. It is given no threshold, yet its target is one.
    auto waiting = world.conditions->CreateCondition(World::Condition(ConditionType::IndustryUnlocked, "Forge", std::nullopt));
    int announced = 0;
    auto subscription = world.wrap->UnlockedIndustries().ObserveAdd().Subscribe(
        [&](const Platform::Rx::CollectionAddEvent<ItemId>&) { ++announced; });
    ASSERT_FALSE(forge.IsUnlocked().Value());
    ASSERT_FALSE(waiting->IsSatisfied().Value());

    forge.Unlock();
    forge.Unlock();  // already unlocked: nothing more is spent

    EXPECT_TRUE(forge.IsUnlocked().Value());
    EXPECT_TRUE(Same(world.resources->GetFlatAmount(ItemId("cash")), BigDouble(70.0)));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(*world.unlocked, (PlayerState::Industries::IndustriesStatus{ItemId("forge")}));
    EXPECT_TRUE(waiting->IsSatisfied().Value());
    EXPECT_TRUE(Same(waiting->Counter().Value(), BigDouble::One));
    EXPECT_TRUE(Same(waiting->Target(), BigDouble::One));
}

TEST_F(IndustryTest, UnlockThatCannotBePaidChangesNothing) {
    // One short of the cost of 50, so the payment is refused and neither the balance nor the saved
    // set may change.
    world.resources->AddAmount(ItemId("cash"), BigDouble(49.0));
    auto forge = Make(World::Industry("forge", "iron", 50));
    forge.Unlock();
    EXPECT_FALSE(forge.IsUnlocked().Value());
    EXPECT_TRUE(world.unlocked->empty());
    EXPECT_TRUE(Same(world.resources->GetFlatAmount(ItemId("cash")), BigDouble(49.0)));
}

TEST_F(IndustryTest, AnIndustrySavedAsUnlockedStartsUnlockedAndCostsNothingMore) {
    // The id goes straight into the saved set before the industry is built, as if loaded from a
    // save, so no payment comes before it.
    world.unlocked->insert(ItemId("forge"));
    world.resources->AddAmount(ItemId("cash"), BigDouble(120.0));
    auto forge = Make(World::Industry("forge", "iron", 50));
    EXPECT_TRUE(forge.IsUnlocked().Value());
    forge.Unlock();
    EXPECT_TRUE(Same(world.resources->GetFlatAmount(ItemId("cash")), BigDouble(120.0)));
}

TEST_F(IndustryTest, VisibilityAndInteractionFollowTheirConditions) {
    auto data = World::Industry("forge", "iron", 50);
    // Both conditions must hold. Ten gold satisfies the first alone and leaves interaction off,
    // and the five cash added next turns it on.
    data.InteractableConditions = {World::Condition(ConditionType::ResourceQuantity, "gold", 10),
                                   World::Condition(ConditionType::ResourceQuantity, "cash", 5)};
    auto forge = Make(data);
    EXPECT_TRUE(forge.IsVisible().Value());  // no visibility conditions
    EXPECT_FALSE(forge.CanInteractWith().Value());

    world.resources->AddAmount(ItemId("gold"), BigDouble(10.0));
    EXPECT_FALSE(forge.CanInteractWith().Value());
    world.resources->AddAmount(ItemId("cash"), BigDouble(5.0));
    EXPECT_TRUE(forge.CanInteractWith().Value());
    EXPECT_FALSE(forge.IsUnlocked().Value());  // interaction and unlock are apart
}

TEST_F(IndustryTest, RecordFieldsAndAMissingUnlockCost) {
    auto data = World::Industry("farm", "wheat", std::nullopt);
    data.SortingOrder = 3;
    auto farm = Make(data);
    EXPECT_EQ(farm.Id(), ItemId("farm"));
    EXPECT_EQ(farm.ProducingItem(), ItemId("wheat"));
    EXPECT_EQ(farm.SortingOrder(), 3);
    EXPECT_EQ(farm.UnlockCost().Resource(), ItemId(""));
    EXPECT_TRUE(Same(farm.UnlockCost().Qty(), BigDouble::Zero));
    // Such an industry starts unlocked in a new state; locked anyway, it cannot be paid for.
    EXPECT_THROW(farm.Unlock(), Platform::KeyNotFoundError);
    // The failed payment threw before the unlock took effect, so the industry is still locked.
    EXPECT_FALSE(farm.IsUnlocked().Value());
}

}  // namespace
