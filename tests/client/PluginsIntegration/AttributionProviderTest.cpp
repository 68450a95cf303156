/*
 * Checks the full sequence the sink sees from start-up through user id to events, with event
 * numbers turned into text. The key is passed to the constructor and must not turn up in any
 * recorded line.
 */
#include "PluginsIntegration/Analytics/AttributionProvider.h"

#include <gtest/gtest.h>

#include "AnalyticsRecords.h"

namespace PluginsIntegration::Analytics {
namespace {

TEST(AttributionProviderTest, SendsItsRecordsAsTextValuesWithoutCommonParameters) {
    auto sink = std::make_shared<Platform::Services::FakeAnalyticsSink>();
    Testing::WorldFixture world;
    AttributionProvider provider(sink, "dev-key", "12345");
    provider.Init();
    provider.SetParamsFetcher(world.Fetcher());
    // Called after `Init`, so the user record follows the start record and precedes the events.
    provider.SetUserId("user-42");
    for (const auto& record : Testing::EdgeRecords()) provider.FireEvent(record);
    provider.FireEvent(nullptr);

    // The revenue is reduced before it is sent: 4.99 * 0.85 = 4.2415. Numbers become strings, such
    // as "30" for the play time and "4" for the rank. The tutorial step gives no line, and neither
    // does the null record.
    EXPECT_EQ(Testing::Lines(*sink), (std::vector<std::string>{
                                         R"(init start {"keyed":true})",
                                         R"(user customer_user_id {"customer_user_id":"user-42"})",
                                         R"(event rv_finish {"Placement":"x2Boost"})",
                                         R"(event 10_rew {})",
                                         R"(event rv_finish {"Placement":"x2Boost"})",
                                         R"(event rv_finish {"Placement":"x2Boost"})",
                                         R"(event af_purchase {"af_currency":"USD","af_revenue":"4.2415",)"
                                         R"("af_quantity":"1","af_content_id":"gems","SKU":"gems","TRANSACTION_ID":"T-1"})",
                                         R"(event unique_pu {})",
                                         R"(event timer {"time":"30"})",
                                         R"(event progress {"Level":"4"})",
                                     }));
    // The start record only says that a key was given ("keyed":true).
    for (const auto& line : Testing::Lines(*sink)) EXPECT_EQ(line.find("dev-key"), std::string::npos);
}

}  // namespace
}  // namespace PluginsIntegration::Analytics
