/*
 * Checks the two behaviours shared by storage units: how a stored amount changes and is reported,
 * and how a unit goes from hidden to visible to unlocked. Changes notify their listeners
 * synchronously, and a requirement that watches another storage is tested again as that storage
 * grows. This is why adding wood can show and unlock a producer before the call returns.
 */
#include "Logic/Game/Industries/IndustryUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/Game/Industries/GoldStorage.h"
#include "support/LegacyWorld.h"

namespace {

using Scripts::Utils::MathUtils::BigDouble;

TEST(IndustryUnitTest, ChangesReplaceTheStoredAmountAndReportWhatMoved) {
    LegacyTests::LegacyWorld world;
    auto state = world.Setup();
    auto& gold = *state->GoldStorage;
    std::vector<double> increased, decreased;
    auto up = gold.StoreItemIncreased().Subscribe([&](const BigDouble& amount) { increased.push_back(amount.ToDouble()); });
    auto down = gold.StoreItemDecreased().Subscribe([&](const BigDouble& amount) { decreased.push_back(amount.ToDouble()); });

    const auto before = gold.StoreItem();
    gold.IncreaseStoredItem(BigDouble(5));
    EXPECT_NE(gold.StoreItem(), before) << "a new amount object, the old one unchanged";
    EXPECT_EQ(before->Amount->Value().ToDouble(), 0);
    // 0 + 5 - 8 = -3: gold may go negative, unlike a producer's stock, which stops at 1 when
    // spent.
    gold.DecreaseStoredItem(BigDouble(8));
    EXPECT_EQ(gold.StoreItem()->Amount->Value().ToDouble(), -3) << "no floor";
    EXPECT_EQ(gold.StoreItem()->Item, &world.Gold);
    EXPECT_EQ(increased, std::vector<double>{5});
    EXPECT_EQ(decreased, std::vector<double>{8}) << "listeners get the positive amount removed";

    // The store is written first and the listener's exception passes through to the caller without
    // a rollback, so -3 + 1 = -2 remains. A caller that catches it must not add the amount again.
    auto failing = gold.StoreItemIncreased().Subscribe([](const BigDouble&) { throw Platform::FormatError("listener"); });
    EXPECT_THROW(gold.IncreaseStoredItem(BigDouble(1)), Platform::FormatError);
    EXPECT_EQ(gold.StoreItem()->Amount->Value().ToDouble(), -2) << "the store changed before the failing listener";
}

TEST(IndustryUnitTest, BecomesVisibleThenUnlockedInOneCallAndNeverUnlocksWhileHidden) {
    LegacyTests::LegacyWorld world;
    // The second wood producer needs 10 wood to be shown and nothing to be unlocked.
    world.Producers[0][1]._visibleRequirements = Logic::Game::ItemAmountList(std::vector{LegacyTests::LegacyWorld::Amount(&world.Products[0], 10)});
    auto state = world.Setup();
    auto& main = *state->MainState;
    std::vector<std::string> events;
    // Both listeners are attached before StateLoaded, since the events are raised during loading
    // and would otherwise be missed.
    auto visible = main.ScienceManager->BecomeVisible.Subscribe([&] { events.push_back("visible"); });
    auto unlocked = main.ScienceManager->BecomeUnlocked.Subscribe([&] { events.push_back("unlocked"); });
    main.StateLoaded();
    EXPECT_EQ(events, (std::vector<std::string>{"visible", "unlocked"}));

    auto& wood = *(*main.IndustryManagers())[0];
    auto& producer = *(*wood.ProducingIndustries())[1];
    EXPECT_FALSE(producer._isVisible);
    EXPECT_FALSE(producer._isUnlocked) << "met unlock requirements do not unlock a hidden unit";
    ASSERT_TRUE(producer._storageForVisibleRequirement.has_value());
    // The limit is inclusive: 9 of 10 wood leaves the producer hidden, and one more shows it.
    wood.IncreaseStoredItem(BigDouble(9));
    EXPECT_FALSE(producer._isVisible);
    wood.IncreaseStoredItem(BigDouble(1));
    EXPECT_TRUE(producer._isVisible);
    EXPECT_TRUE(producer._isUnlocked) << "unlocked in the pass that shows it";
    EXPECT_FALSE(producer._storageForVisibleRequirement.has_value()) << "it stops listening once it has passed";
    EXPECT_EQ(producer.StoreItem()->Amount->Value().ToDouble(), 1) << "its first unit is free";
}

}  // namespace
