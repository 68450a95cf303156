#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemQuantity.h"
#include "errors/Error.h"

namespace Balance {
namespace {

using Scritps::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

TEST(ItemQuantityTest, JsonObjectOfResourceAndQtyText) {
    const ItemQuantity quantity(ItemId("Gold"), BigDouble(1.5, 25));
    EXPECT_EQ(quantity.Resource(), ItemId("gold"));
    EXPECT_EQ(nlohmann::ordered_json(quantity).dump(), R"({"Resource":"gold","Qty":"1.5E+25"})");

    const auto read = nlohmann::ordered_json::parse(R"({"Resource":"Wood","Qty":"250"})").get<ItemQuantity>();
    EXPECT_EQ(read.Resource(), ItemId("wood"));
    EXPECT_EQ(read.Qty(), BigDouble(250.0));
}

TEST(ItemQuantityTest, ReadsMembersIgnoringCaseWithDefaults) {
    const auto read = nlohmann::json::parse(R"({"resource":"stone","QTY":"3","Other":1})").get<ItemQuantity>();
    EXPECT_EQ(read.Resource(), ItemId("stone"));
    EXPECT_EQ(read.Qty(), BigDouble(3.0));

    const auto empty = nlohmann::json::object().get<ItemQuantity>();
    EXPECT_EQ(empty.Resource(), ItemId());
    EXPECT_EQ(empty.Qty(), BigDouble::Zero);

    for (const char* json : {"null", "\"gold\"", "[]", R"({"Resource":5})"}) {
        EXPECT_THROW(nlohmann::json::parse(json).get<ItemQuantity>(), Platform::FormatError) << json;
    }
}

}  // namespace
}  // namespace Balance
