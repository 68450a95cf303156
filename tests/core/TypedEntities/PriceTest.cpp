/*
 * Checks a price made of three optional parts: an item quantity, a purchase id and an ad
 * placement. With no part set it is free, which is also what a JSON null reads as. The text form
 * and the JSON form order the parts differently: the text puts the ad before the purchase, the
 * JSON after it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/Price.h"
#include "errors/Error.h"

namespace TypedEntities {
namespace {

using Balance::ItemQuantity;
using Scripts::Utils::MathUtils::BigDouble;

const ItemQuantity kHundredHard(ItemId::Hard(), BigDouble(100.0));

TEST(PriceTest, FreeWhenNoPartIsSet) {
    EXPECT_TRUE(Price().IsFree());
    EXPECT_EQ(Price().ToString(), "");
    // An ad placement alone is enough to make a price not free.
    EXPECT_FALSE(Price(std::nullopt, std::nullopt, AdPlacement("boost")).IsFree());
}

TEST(PriceTest, ToStringListsPartsInOrder) {
    EXPECT_EQ(Price(kHundredHard, std::nullopt, std::nullopt).ToString(), "GameCurrency 100 : hardcurrency;");
    EXPECT_EQ(Price(kHundredHard, IapId("pack_1"), AdPlacement("shop_ad")).ToString(),
              "GameCurrency 100 : hardcurrency;AdID shop_ad;PurchaseId pack_1;");
    EXPECT_EQ(Price(std::nullopt, IapId("pack_1"), AdPlacement("shop_ad")).ToString(), "AdID shop_ad;PurchaseId pack_1;");
    // A null id in a log line prints as nothing rather than throwing.
    EXPECT_EQ(Price(std::nullopt, IapId(), std::nullopt).ToString(), "PurchaseId ;");
}

TEST(PriceTest, JsonWritesOnlySetParts) {
    EXPECT_EQ(nlohmann::ordered_json(Price()).dump(), "{}");
    EXPECT_EQ(nlohmann::ordered_json(Price(kHundredHard, IapId("Pack1"), AdPlacement("ad"))).dump(),
              R"({"GameCurrency":{"Resource":"hardcurrency","Qty":"100"},"PurchaseId":"Pack1","AdId":"ad"})");
}

TEST(PriceTest, ReadsJson) {
    // A null AdId leaves that part unset rather than set to a null id, and "purchaseid" is found
    // despite its case.
    const auto price = nlohmann::ordered_json::parse(
                           R"({"GameCurrency":{"Resource":"HardCurrency","Qty":"100"},"purchaseid":"Pack1","AdId":null})")
                           .get<Price>();
    ASSERT_TRUE(price.GameCurrency());
    EXPECT_EQ(price.GameCurrency()->Resource(), ItemId::Hard());
    EXPECT_EQ(price.GameCurrency()->Qty(), BigDouble(100.0));
    EXPECT_EQ(price.PurchaseId(), IapId("Pack1"));
    EXPECT_EQ(price.AdId(), std::nullopt);

    EXPECT_TRUE(nlohmann::json(nullptr).get<Price>().IsFree());
    EXPECT_TRUE(nlohmann::json::parse(R"({"GameCurrency":null,"Other":3})").get<Price>().IsFree());
    // Null may stand for a whole price or for a part, but a wrong kind fails at either level:
    // "100" is not a quantity object.
    for (const char* json : {"5", "\"free\"", "[]", R"({"AdId":7})", R"({"GameCurrency":"100"})"}) {
        EXPECT_THROW(nlohmann::json::parse(json).get<Price>(), Platform::FormatError) << json;
    }
}

}  // namespace
}  // namespace TypedEntities
