#include "Logic/Game/Industries/IndustryUnit.h"

#include <gtest/gtest.h>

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
    gold.DecreaseStoredItem(BigDouble(8));
    EXPECT_EQ(gold.StoreItem()->Amount->Value().ToDouble(), -3) << "no floor";
    EXPECT_EQ(gold.StoreItem()->Item, &world.Gold);
    EXPECT_EQ(increased, std::vector<double>{5});
    EXPECT_EQ(decreased, std::vector<double>{8}) << "listeners get the positive amount removed";

    auto failing = gold.StoreItemIncreased().Subscribe([](const BigDouble&) { throw Platform::FormatError("listener"); });
    EXPECT_THROW(gold.IncreaseStoredItem(BigDouble(1)), Platform::FormatError);
    EXPECT_EQ(gold.StoreItem()->Amount->Value().ToDouble(), -2) << "the store changed before the failing listener";
}

}  // namespace
