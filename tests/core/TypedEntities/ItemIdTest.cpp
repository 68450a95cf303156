/*
 * Checks an item id that folds its text to lower case on construction, so that ids differing just
 * in ASCII case are equal and share a map entry. The folding also applies to text read from JSON
 * values and object keys.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "TypedEntities/ItemId.h"

namespace TypedEntities {
namespace {

TEST(ItemIdTest, LowerCasesWithAsciiRules) {
    EXPECT_EQ(ItemId("HardCurrency"), ItemId::Hard());
    EXPECT_EQ(ItemId("GOLD_Bar-2").ToString(), "gold_bar-2");
    // Bytes outside ASCII are kept as they are.
    EXPECT_EQ(ItemId("\xC3\x89T\xC3\xA9").ToString(), "\xC3\x89t\xC3\xA9");
}

TEST(ItemIdTest, SpecialIds) {
    EXPECT_EQ(ItemId::Invalid().ToString(), "_invalid_");
    EXPECT_EQ(ItemId::RankItem().ToString(), "__rank__");
    EXPECT_EQ(ItemId::TradeAmount().ToString(), "__tradeamount__");
    EXPECT_EQ(ItemId::Any().ToString(), "any");
    EXPECT_EQ(ItemId::Boost().ToString(), "__boost__");
    EXPECT_EQ(ItemId::Hard().ToString(), "hardcurrency");
}

// Null and empty text look alike to these two checks, so telling them apart takes a comparison or
// Value().
TEST(ItemIdTest, HasValueAndIsEmpty) {
    EXPECT_TRUE(ItemId("").IsEmpty());
    EXPECT_FALSE(ItemId("").HasValue());
    EXPECT_TRUE(ItemId().IsEmpty());
    EXPECT_FALSE(ItemId().HasValue());
    EXPECT_TRUE(ItemId("a").HasValue());
    EXPECT_FALSE(ItemId("a").IsEmpty());
}

TEST(ItemIdTest, JsonAndKeysAreReadLowerCased) {
    EXPECT_EQ(nlohmann::json("Gold").get<ItemId>(), ItemId("gold"));
    EXPECT_EQ(nlohmann::json("Gold").get<ItemId>().ToString(), "gold");
    EXPECT_EQ(nlohmann::json(ItemId("Gold")), nlohmann::json("gold"));
    ItemId key;
    // Fills an existing id through its second argument; the folded text shows when the key is
    // written back.
    FromJsonKey("Gold", key);
    EXPECT_EQ(ToJsonKey(key), "gold");

    std::unordered_map<ItemId, int> amounts{{ItemId("Gold"), 1}};
    EXPECT_EQ(amounts.at(ItemId("GOLD")), 1);
}

}  // namespace
}  // namespace TypedEntities
