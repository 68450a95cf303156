/*
 * Checks ItemAmount, a pair of an item pointer and a shared BigNumber: its comparison, its
 * arithmetic and its round trip through the serializer. Items are made by name and held by the
 * test, because an ItemAmount takes only a raw pointer to its item.
 */
#include "Logic/Game/ItemAmount.h"

#include <gtest/gtest.h>

#include "Logic/Models/Game/Items/Item.h"
#include "ModelFixture.h"

namespace {

using Logic::Game::BigNumber;
using Logic::Game::ItemAmount;
using Logic::Models::Game::Items::Item;

std::shared_ptr<BigNumber> N(int v) { return std::make_shared<BigNumber>(v); }

TEST(ItemAmountTest, CompareToNeverGivesZeroForOneItemAndEqualsIsTolerant) {
    const auto gem = ModelFixture::Named<Item>("gem");
    const auto coin = ModelFixture::Named<Item>("coin");
    const ItemAmount a(gem.get(), N(5)), b(gem.get(), N(5));
    // Equal amounts of one item give -1 in both directions, so a result of CompareTo can't tell
    // that two values are equal; Equals does that.
    EXPECT_EQ(a.CompareTo(&b), -1);
    EXPECT_EQ(b.CompareTo(&a), -1);
    EXPECT_EQ(ItemAmount(gem.get(), N(6)).CompareTo(&a), 1);
    EXPECT_EQ(ItemAmount(coin.get(), N(9)).CompareTo(&a), -1);  // "coin" < "gem"
    // A missing item sorts before a named one, even with the larger amount: 9 against 5 still
    // gives -1.
    EXPECT_EQ(ItemAmount(nullptr, N(9)).CompareTo(&a), -1);
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_TRUE(ItemAmount().Equals(nullptr));
    EXPECT_FALSE(ItemAmount(gem.get(), nullptr).Equals(&a));
    EXPECT_EQ(ItemAmount(nullptr, N(0)).ToString(), "null: 0");
    EXPECT_EQ(a.ToString(), "gem: 5");
}

TEST(ItemAmountTest, AddAndMultiplyLeaveTheReceiverAlone) {
    const auto gem = ModelFixture::Named<Item>("gem");
    const ItemAmount a(gem.get(), N(4));
    const auto sum = a.Add(BigNumber(3));
    const auto product = a.Multiply(BigNumber(2));
    EXPECT_EQ(sum->Amount->ToInt(), 7);
    EXPECT_EQ(product->Amount->ToInt(), 8);
    EXPECT_EQ(sum->Item, gem.get());
    EXPECT_EQ(a.Amount->ToInt(), 4);
    // Clone shares the BigNumber: this compares pointers, not values.
    EXPECT_EQ(a.Clone()->Amount, a.Amount);
    EXPECT_THROW(ItemAmount(gem.get(), nullptr).Add(BigNumber(1)), Platform::NullReferenceError);
}

TEST(ItemAmountTest, RoundTripsWithItsItemByName) {
    Fixture::Context context;
    const auto gem = ModelFixture::Named<Item>("gem");
    // The item is read back through this table, so the same address is expected below.
    context.Known["gem"] = gem;
    const auto read = ModelFixture::RoundTrip(std::make_shared<ItemAmount>(gem.get(), std::make_shared<BigNumber>(BigNumber::Parse("2.5M")->Value())), context);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Item, gem.get());
    EXPECT_EQ(read->Amount->ToString(), BigNumber(2500000).ToString());
}

}  // namespace
