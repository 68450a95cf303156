/*
 * Checks a provider whose service is shared by the whole process: which `Init` takes effect, when
 * data is flushed, and what each record turns into. One record may become a payment, a tutorial
 * step, a custom event or two of these. The fixture clears the shared state around each test.
 */
#include "PluginsIntegration/Analytics/MetricsAnalyticsProvider.h"

#include <gtest/gtest.h>

#include "AnalyticsRecords.h"
#include "errors/Error.h"

namespace PluginsIntegration::Analytics {
namespace {

// The service is initialised once per process; other tests of this program (whole start-ups) may
// have initialised it already, so each test here starts from a fresh process's state.
class MetricsAnalyticsProviderTest : public ::testing::Test {
protected:
    void SetUp() override { MetricsAnalyticsProvider::ResetServiceForTests(); }
    // Resets afterwards as well, so later tests in the process do not find the service already
    // initialised.
    void TearDown() override { MetricsAnalyticsProvider::ResetServiceForTests(); }
};

// The first `Init` wins. The repeat on the same provider and the call on the second one add no
// records, and the second sink stays empty although it is a different object.
TEST_F(MetricsAnalyticsProviderTest, InitialisedOncePerProcessAndFlushedOnFocusAndQuit) {
    Platform::Rx::Event<bool> focus;
    Platform::Rx::Event<> quitting;
    auto sink = std::make_shared<Platform::Services::FakeAnalyticsSink>();
    auto secondSink = std::make_shared<Platform::Services::FakeAnalyticsSink>();
    MetricsAnalyticsProvider first(sink, "key", "secret", "1.2.3", focus, quitting);
    MetricsAnalyticsProvider second(secondSink, "key", "secret", "1.2.3", focus, quitting);
    first.Init();
    first.Init();
    second.Init();
    EXPECT_TRUE(MetricsAnalyticsProvider::IsServiceInitialized());
    EXPECT_EQ(Testing::Lines(*sink), (std::vector<std::string>{R"(init app_version {"app_version":"1.2.3"})",
                                                               R"(init start {"keyed":true})"}));
    EXPECT_TRUE(secondSink->Records.empty());

    focus.Raise(false);
    focus.Raise(true);
    quitting.Raise();
    // Losing focus, gaining focus and quitting flush once each, which makes 3. The repeated `Init`
    // did not double the count.
    EXPECT_EQ(sink->Flushes, 3);
}

TEST_F(MetricsAnalyticsProviderTest, SendsPaymentsTutorialStepsAndCustomEvents) {
    Platform::Rx::Event<bool> focus;
    Platform::Rx::Event<> quitting;
    auto sink = std::make_shared<Platform::Services::FakeAnalyticsSink>();
    Testing::WorldFixture world;  // before sign-in: "playerID" is empty
    // `Init` is not called, so the expected list starts directly with events.
    MetricsAnalyticsProvider provider(sink, "key", "secret", "1.2.3", focus, quitting);
    provider.SetParamsFetcher(world.Fetcher());
    for (const auto& record : Testing::EdgeRecords()) provider.FireEvent(record);
    // Start and completion have no step number of their own and are sent as steps -1 and -2, next
    // to the 3 of the ordinary step.
    provider.FireEvent(std::make_shared<Testing::Events::TutorialStart>());
    provider.FireEvent(std::make_shared<Testing::Events::TutorialComplete>());

    // An empty user id is sent as the text "null" by this provider.
    const std::string common = R"("playerID":"null","gameBuild":"1.2.3","playerLevel":7,"worldId":"main")";
    // "10_rew" comes before the ad event of the same record and has no common parameters, nor do
    // payments and tutorial steps. The play time gives no line.
    EXPECT_EQ(Testing::Lines(*sink), (std::vector<std::string>{
                                         R"(event 10_rew {})",
                                         R"(event p_ads_finish {"placement":"x2Boost",)" + common + "}",
                                         R"(event p_ads_finish {"placement":"x2Boost",)" + common + "}",
                                         R"(event p_ads_finish {"placement":"x2Boost",)" + common + "}",
                                         R"(payment real_payment {"payment_id":"T-1","price":"4.99",)"
                                         R"("product":"gems","currency":"USD"})",
                                         "event iap_first {" + common + "}",
                                         R"(tutorial step {"step":3})",
                                         R"(event p_tutorial_step {"step_id":"build_farm",)" + common + "}",
                                         "event p_progress_reset {" + common + "}",
                                         R"(tutorial step {"step":-1})",
                                         "event p_tutorial_start {" + common + "}",
                                         R"(tutorial step {"step":-2})",
                                         "event p_tutorial_complete {" + common + "}",
                                     }));
    // Null is an error here and is not skipped.
    EXPECT_THROW(provider.FireEvent(nullptr), Platform::ArgumentNullError);
}

}  // namespace
}  // namespace PluginsIntegration::Analytics
