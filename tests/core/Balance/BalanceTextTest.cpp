// The shipped balances and events document through both readers and both writers: reading the text
// and reading its parsed document give the same records, and the text writer gives the bytes of
// the written document.

#include <gtest/gtest.h>

#include <string>

#include "Balance/Events/EventsConfig.h"
#include "Balance/GameBalance.h"
#include "json/Json.h"
#include "support/ShippedContent.h"

namespace {

// Works for any record that both writers accept. The two routes are separate: WriteText produces
// text directly, while Write builds a document that is then dumped.
template <typename Document>
void ExpectBothWritersAgree(const Document& record) {
    // Leaving nulls out changes which keys and commas are written, so both settings are compared.
    for (const bool omitNulls : {false, true}) {
        SCOPED_TRACE(omitNulls);
        EXPECT_EQ(Platform::Json::WriteText(record, {.OmitNulls = omitNulls}),
                  Platform::Json::Write(record, {.OmitNulls = omitNulls}).dump());
    }
}

TEST(GameBalanceTest, ShippedBalancesReadAndWriteTheSameThroughTextAndDocument) {
    // The trace names the balance file, since all three go through the same assertions.
    for (const char* name : {"main.json", "orchard_fair.json", "river_fair.json"}) {
        SCOPED_TRACE(name);
        const std::string text = CoreTests::ShippedText(std::string("Balance/") + name);
        // Stops on empty text, so a content problem is not mistaken for a reader error.
        ASSERT_FALSE(text.empty());
        const Balance::GameBalance balance = Balance::GameBalance::FromJson(text);
        ExpectBothWritersAgree(balance);

        // The reference for both comparisons below. It is not compared with the shipped text,
        // whose layout may differ.
        const std::string written = Platform::Json::WriteText(balance, {.OmitNulls = true});
        EXPECT_EQ(Platform::Json::WriteText(Platform::Json::Read<Balance::GameBalance>(Platform::Json::Parse(text)),
                                            {.OmitNulls = true}),
                  written);
        // Reading the output back and writing it again must change nothing, so no field is lost on
        // the way.
        EXPECT_EQ(Platform::Json::WriteText(Balance::GameBalance::FromJson(written), {.OmitNulls = true}), written);
    }
}

TEST(EventsConfigTest, ShippedConfigReadsAndWritesTheSameThroughTextAndDocument) {
    const std::string text = CoreTests::ShippedText("Balance/EventsConfig.json");
    ASSERT_FALSE(text.empty());
    const auto config = Balance::Events::EventsConfig::FromJson(text);
    ExpectBothWritersAgree(config);
    // Records are compared through their written text, so no equality operator is needed on the
    // config.
    const std::string written = Platform::Json::WriteText(config, {.OmitNulls = true});
    EXPECT_EQ(Platform::Json::WriteText(Platform::Json::Read<Balance::Events::EventsConfig>(Platform::Json::Parse(text)),
                                        {.OmitNulls = true}),
              written);
    // The second pass starts from text without nulls, so omitted fields must read back to the same
    // state.
    EXPECT_EQ(Platform::Json::WriteText(Balance::Events::EventsConfig::FromJson(written), {.OmitNulls = true}), written);
}

}  // namespace
