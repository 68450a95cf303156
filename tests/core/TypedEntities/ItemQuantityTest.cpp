/*
 * Checks a quantity that pairs an item id with a BigDouble amount: its JSON object, which carries
 * the amount as text, and its equality. Reading tolerates missing and unknown members but not
 * members of the wrong kind.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemQuantity.h"
#include "errors/Error.h"

namespace Balance {
namespace {

using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

TEST(ItemQuantityTest, JsonObjectOfResourceAndQtyText) {
    const ItemQuantity quantity(ItemId("Gold"), BigDouble(1.5, 25));
    EXPECT_EQ(quantity.Resource(), ItemId("gold"));
    // The id comes out in lower case because ItemId folds it, and ordered_json keeps Resource
    // ahead of Qty.
    EXPECT_EQ(nlohmann::ordered_json(quantity).dump(), R"({"Resource":"gold","Qty":"1.5E+25"})");

    const auto read = nlohmann::ordered_json::parse(R"({"Resource":"Wood","Qty":"250"})").get<ItemQuantity>();
    EXPECT_EQ(read.Resource(), ItemId("wood"));
    EXPECT_EQ(read.Qty(), BigDouble(250.0));
}

TEST(ItemQuantityTest, ReadsMembersIgnoringCaseWithDefaults) {
    const auto read = nlohmann::json::parse(R"({"resource":"stone","QTY":"3","Other":1})").get<ItemQuantity>();
    EXPECT_EQ(read.Resource(), ItemId("stone"));
    EXPECT_EQ(read.Qty(), BigDouble(3.0));

    // An empty object is valid and gives a null id and a zero amount, whereas a JSON null in place
    // of the object throws.
    const auto empty = nlohmann::json::object().get<ItemQuantity>();
    EXPECT_EQ(empty.Resource(), ItemId());
    EXPECT_EQ(empty.Qty(), BigDouble::Zero);

    for (const char* json : {"null", "\"gold\"", "[]", R"({"Resource":5})"}) {
        EXPECT_THROW(nlohmann::json::parse(json).get<ItemQuantity>(), Platform::FormatError) << json;
    }
}

// Equal when the items are the same and the amounts equal by the big number's tolerant equality.
TEST(ItemQuantityTest, EqualityIsTheIdAndTheTolerantAmount) {
    const ItemQuantity gold(ItemId("gold"), BigDouble(1.5, 25));
    // 1.5 and 1.50000000001 differ by about 1e-11 and count as equal, while 1.6 does not. 15.0
    // with exponent 24 is the same number as 1.5 with exponent 25, so the two spellings must
    // match.
    const struct {
        ItemQuantity other;
        bool equal;
    } cases[] = {
        {ItemQuantity(ItemId("Gold"), BigDouble(1.5, 25)), true},
        {ItemQuantity(ItemId("gold"), BigDouble(1.50000000001, 25)), true},
        {ItemQuantity(ItemId("gold"), BigDouble(15.0, 24)), true},
        {ItemQuantity(ItemId("gold"), BigDouble(1.6, 25)), false},
        {ItemQuantity(ItemId("gold"), BigDouble(1.5, 24)), false},
        {ItemQuantity(ItemId("wood"), BigDouble(1.5, 25)), false},
        {ItemQuantity(ItemId(), BigDouble(1.5, 25)), false},
        {ItemQuantity(ItemId("gold"), BigDouble::NaN), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gold == c.other, c.equal) << nlohmann::json(c.other).dump();
        // Compared in both directions, so that the tolerance cannot make the result depend on the
        // operand order.
        EXPECT_EQ(c.other == gold, c.equal) << nlohmann::json(c.other).dump();
        EXPECT_EQ(gold != c.other, !c.equal) << nlohmann::json(c.other).dump();
    }
    EXPECT_EQ(ItemQuantity(), ItemQuantity());
    // NaN is unequal even to itself, so two otherwise identical quantities differ.
    EXPECT_NE(ItemQuantity(ItemId("gold"), BigDouble::NaN), ItemQuantity(ItemId("gold"), BigDouble::NaN));
}

}  // namespace
}  // namespace Balance
