/*
 * Pins how a store product record and its id are built, written to JSON and read back. The tests
 * create records directly or parse JSON text, then look at the accessors; the price amount is
 * compared as text, so a digit lost on the way shows up. Bad amounts have to surface as
 * Platform::FormatError from the constructor as well as from the JSON reader.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PluginsIntegration/Payments/IapData.h"
#include "PluginsIntegration/Payments/IapId.h"
#include "errors/Error.h"

namespace PluginsIntegration::Payments {
namespace {

TEST(IapIdTest, EmptyAndIsEmpty) {
    EXPECT_EQ(IapId::Empty(), IapId(""));
    EXPECT_TRUE(IapId::Empty().IsEmpty());
    // A default id is null while Empty() holds "". Both count as empty yet compare unequal, so
    // IsEmpty() is not the same test as a comparison with Empty().
    EXPECT_TRUE(IapId().IsEmpty());
    EXPECT_NE(IapId(), IapId::Empty());
    EXPECT_FALSE(IapId("com.game.pack1").IsEmpty());
    EXPECT_NE(IapId("Pack1"), IapId("pack1"));
}

IapData Sample() {
    return IapData(IapId("com.game.pack1"), "Pack", "A pack of gems", "$4.99", "USD", "4.99");
}

TEST(IapDataTest, KeepsTheDecimalAmountExactly) {
    const IapData data = Sample();
    EXPECT_EQ(data.Id(), IapId("com.game.pack1"));
    EXPECT_EQ(data.Name(), "Pack");
    EXPECT_EQ(data.Description(), "A pack of gems");
    EXPECT_EQ(data.PriceString(), "$4.99");
    EXPECT_EQ(data.CurrencyCode(), "USD");
    EXPECT_EQ(data.CurrencyAmount(), "4.99");
    EXPECT_EQ(data.CurrencyAmountValue(), 4.99);
    EXPECT_EQ(IapData().CurrencyAmount(), "0");

    // A decimal point needs a digit on both sides, so ".5" and "5." fail. The exponent form is
    // refused here as text, although the JSON reader takes the number 1e21.
    for (const char* bad : {"", "4,99", "1e3", ".5", "5.", "--1", "abc"}) {
        EXPECT_THROW(IapData(IapId("x"), "", "", "", "", bad), Platform::FormatError) << bad;
    }
}

TEST(IapDataTest, JsonRoundTrip) {
    const nlohmann::ordered_json json = Sample();
    EXPECT_EQ(json.dump(),
              R"({"Id":"com.game.pack1","Name":"Pack","Description":"A pack of gems","PriceString":"$4.99",)"
              R"("CurrencyCode":"USD","CurrencyAmount":4.99})");
    const auto read = json.get<IapData>();
    EXPECT_EQ(read.Id(), IapId("com.game.pack1"));
    EXPECT_EQ(read.PriceString(), "$4.99");
    EXPECT_EQ(read.CurrencyAmount(), "4.99");
}

TEST(IapDataTest, ReadsAmountFormsAndNameCase) {
    const auto amountOf = [](const char* amountJson) {
        // The lower-case "id" also proves that member names match ignoring case, since an id that
        // was not found would throw.
        return nlohmann::json::parse(std::string(R"({"id":"p","CurrencyAmount":)") + amountJson + "}")
            .get<IapData>()
            .CurrencyAmount();
    };
    EXPECT_EQ(amountOf("0.1"), "0.1");
    EXPECT_EQ(amountOf("12"), "12");
    // Quoted text is kept digit for digit, trailing zero included, while the number 1e21 is
    // expanded to a 1 and 21 zeros. Null falls back to the default "0".
    EXPECT_EQ(amountOf("\"19.990\""), "19.990");
    EXPECT_EQ(amountOf("1e21"), "1000000000000000000000");
    EXPECT_EQ(amountOf("null"), "0");
    EXPECT_THROW(amountOf("true"), Platform::FormatError);
    EXPECT_THROW(amountOf("\"free\""), Platform::FormatError);
}

TEST(IapDataTest, IdIsRequired) {
    // A missing Id and a null Id must give the same message.
    for (const char* json : {R"({"Name":"x"})", R"({"Id":null})"}) {
        try {
            nlohmann::json::parse(json).get<IapData>();
            FAIL() << json;
        } catch (const Platform::FormatError& error) {
            EXPECT_EQ(error.Message(), "IapData has no Id");
        }
    }
    EXPECT_THROW(nlohmann::json::parse(R"({"Id":5})").get<IapData>(), Platform::FormatError);
    EXPECT_THROW(nlohmann::json::parse(R"({"Id":"p","Name":5})").get<IapData>(), Platform::FormatError);
    EXPECT_THROW(nlohmann::json::parse("[]").get<IapData>(), Platform::FormatError);
}

}  // namespace
}  // namespace PluginsIntegration::Payments
