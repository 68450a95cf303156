/*
 * Runs the shared records through the provider and compares everything the sink received, in
 * order. Nothing is recorded for `Init`, the play time or the tutorial step.
 */
#include "PluginsIntegration/Analytics/AppAnalyticsProvider.h"

#include <gtest/gtest.h>

#include "AnalyticsRecords.h"

namespace PluginsIntegration::AppAnalytics {
namespace {

namespace Testing = Analytics::Testing;

TEST(AppAnalyticsProviderTest, SendsPurchasesRewardedVideosAndRanks) {
    auto sink = std::make_shared<Platform::Services::FakeAnalyticsSink>();
    Testing::WorldFixture world;
    AppAnalyticsProvider provider(sink);
    provider.Init();
    EXPECT_TRUE(provider.IsInited());
    // A fetcher is set, yet the expected events carry only their own values: no "playerID" or
    // "worldId" is added.
    provider.SetParamsFetcher(world.Fetcher());
    for (const auto& record : Testing::EdgeRecords()) provider.FireEvent(record);
    // A null record is ignored here: it neither throws nor adds a line.
    provider.FireEvent(nullptr);

    // Eight records give seven lines: the count of 10 adds "10_rew" after its own "rv_finish", and
    // two records are dropped.
    EXPECT_EQ(Testing::Lines(*sink), (std::vector<std::string>{
                                         R"(event rv_finish {"placement":"x2Boost"})",
                                         R"(event 10_rew {})",
                                         R"(event rv_finish {"placement":"x2Boost"})",
                                         R"(event rv_finish {"placement":"x2Boost"})",
                                         R"(event purchase {"transaction_id":"T-1","value":4.99,"currency":"USD"})",
                                         R"(event unique_pu {})",
                                         R"(event progress {"Level":4})",
                                     }));
}

}  // namespace
}  // namespace PluginsIntegration::AppAnalytics
