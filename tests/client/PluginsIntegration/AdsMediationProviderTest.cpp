/*
 * Runs the rewarded-ad adapter against a fake ad service and a fake analytics sink. A show request
 * goes from the provider to the service, the test ends the ad with a reward, close or failure, and
 * the recording callback stores the answer. Init must come before a show, which the Initialized
 * helper sees to. Impressions take a separate path, from the service to the sink, with no callback
 * involved.
 */
#include "PluginsIntegration/Ads/AdsMediationProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PluginsIntegration/Ads/AdPlacementId.h"
#include "PluginsIntegration/Ads/AdsMediationTest.h"
#include "errors/Error.h"
#include "log/Log.h"
#include "services/FakeAnalyticsSink.h"
#include "services/FakeRewardedAds.h"

namespace PluginsIntegration::Ads {
namespace {

using Platform::Services::FakeAnalyticsSink;
using Platform::Services::FakeRewardedAds;

// One call of the callback, kept as a value. Error is empty both for a reward and for an ad closed
// early, so Success is what tells those two apart.
struct Answer {
    bool Success;
    std::optional<std::string> Error;
    bool operator==(const Answer&) const = default;
};

struct AdsMediationProviderTest : ::testing::Test {
    std::shared_ptr<FakeRewardedAds> ads = std::make_shared<FakeRewardedAds>();
    std::shared_ptr<FakeAnalyticsSink> sink = std::make_shared<FakeAnalyticsSink>();
    std::vector<Answer> answers;

    std::unique_ptr<AdsMediationProvider> Initialized() {
        auto provider = std::make_unique<AdsMediationProvider>(ads, sink, "3a7e0d5b");
        provider->Init(true);
        return provider;
    }
    // Appends and does not overwrite, so an ad answered twice shows up as an extra element.
    IAdsProvider::RewardedCallback Record() {
        return [this](bool success, const std::optional<std::string>& error) { answers.push_back({success, error}); };
    }
};

TEST_F(AdsMediationProviderTest, InitialisesTheServiceOncePerInstance) {
    auto provider = Initialized();
    // A repeated Init is ignored as a whole: the service keeps one initialisation, and consent
    // stays true in spite of the false passed here.
    provider->Init(false);
    EXPECT_TRUE(provider->IsInitialized());
    EXPECT_EQ(ads->Initialized, std::vector<std::string>{"3a7e0d5b"});
    EXPECT_EQ(ads->Consent, true);
    EXPECT_EQ(ads->Validations, 1);
    ASSERT_EQ(ads->MetaData.size(), 1u);
    EXPECT_EQ(ads->MetaData[0].second, "VIDEO");

    // A second adapter holds its own subscriptions: only the one that showed is answered.
    auto other = Initialized();
    other->ShowRewardedVideo(TypedEntities::AdPlacement("x2Boost"), Record());
    // Both providers listen to the same service, but the first has no show pending. If it answered
    // as well, there would be two entries.
    ads->Reward("x2Boost");
    EXPECT_EQ(answers, (std::vector<Answer>{{true, std::nullopt}}));
}

TEST_F(AdsMediationProviderTest, EachShowIsAnsweredOnceByHowItEnded) {
    struct Case {
        std::function<void()> End;
        Answer Expected;
    };
    // A close without a reward is a failure with no error text. A failure with an empty text gets
    // a fixed one, so it can still be told from a close.
    const std::vector<Case> cases{
        {[this] { ads->Reward("AdChest"); }, {true, std::nullopt}},
        {[this] { ads->Close("AdChest"); }, {false, std::nullopt}},
        {[this] { ads->Fail("AdChest", "No fill"); }, {false, "No fill"}},
        {[this] { ads->Fail("AdChest", ""); }, {false, "The ad failed to show"}},
    };
    auto provider = Initialized();
    for (const auto& c : cases) {
        answers.clear();
        provider->ShowRewardedVideo(TypedEntities::AdPlacement("AdChest"), Record());
        // Asked while the first ad is still open, so it is refused at once; that is why the
        // refusal comes before the answer of the first show.
        provider->ShowRewardedVideo(TypedEntities::AdPlacement("AdChest"), Record());
        c.End();
        ads->Close("AdChest");  // the close that follows a reward reaches nobody
        EXPECT_EQ(answers, (std::vector<Answer>{{false, "Ad is already showing"}, c.Expected}));
    }
    // Four shows for eight requests: a refused one never gets to the service. One provider runs
    // all four cases, so every ending must free it for the next show.
    EXPECT_EQ(ads->Shown.size(), cases.size());

    answers.clear();
    ads->Available = false;
    EXPECT_FALSE(provider->HaveRewardedVideo());
    provider->ShowRewardedVideo(TypedEntities::AdPlacement("AdChest"), Record());
    EXPECT_EQ(answers, (std::vector<Answer>{{false, "no ads"}}));

    AdsMediationProvider notInitialized(ads, sink, "");
    // Ads are available again, so the missing Init is what makes this provider not ready.
    ads->Available = true;
    EXPECT_FALSE(notInitialized.IsReady());
    EXPECT_THROW(notInitialized.ShowInterstitial(TypedEntities::AdPlacement("x")), Platform::NotImplementedError);
    EXPECT_THROW(notInitialized.ShowOfferWall(TypedEntities::AdPlacement("x")), Platform::NotImplementedError);
}

TEST_F(AdsMediationProviderTest, NothingReachesACancelledCallback) {
    auto provider = Initialized();
    provider->ShowRewardedVideo(TypedEntities::AdPlacement("Karavan"), Record());
    provider->CancelPending();
    ads->Reward("Karavan");
    EXPECT_TRUE(answers.empty());
    provider->ShowRewardedVideo(TypedEntities::AdPlacement("Karavan"), Record());
    // The second show reaches the service, so cancelling also ended the pending state; otherwise
    // it would be refused as already showing.
    EXPECT_EQ(ads->Shown.size(), 2u);
}

TEST_F(AdsMediationProviderTest, ImpressionsGoToTheAppSinkWithDefaultsAndNeverThrow) {
    auto provider = Initialized();
    ads->Impression({std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    ads->Impression({std::string("network"), std::string("instance"), std::string("rewarded"), 0.0125});
    ASSERT_EQ(sink->Records.size(), 2u);
    EXPECT_EQ(sink->Records[0].Name, "custom_ad_impression");
    // Compares the whole text, so the order of the keys and the value written as 0.0 are part of
    // what is checked.
    EXPECT_EQ(sink->Records[0].Values.dump(),
              R"({"ad_platform":"placeholder_mediation","ad_source":"No ad_network","ad_unit_name":"No instance_name",)"
              R"("ad_format":"No ad_unit","value":0.0,"currency":"USD"})");
    EXPECT_EQ(sink->Records[1].Values["ad_source"], "network");
    EXPECT_EQ(sink->Records[1].Values["ad_unit_name"], "instance");
    EXPECT_EQ(sink->Records[1].Values["ad_format"], "rewarded");
    EXPECT_EQ(sink->Records[1].Values["value"], 0.0125);

    Platform::ScopedLogCapture log;
    sink->Fail = true;
    // A failing sink ends in an error line in the log and not in an exception thrown back into the
    // ad service's event.
    EXPECT_NO_THROW(ads->Impression({}));
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().Level, Platform::LogLevel::Error);
}

TEST_F(AdsMediationProviderTest, TestComponentLogsEachAnswerAndPlacementIdsCompareTheirText) {
    Platform::ScopedLogCapture log;
    // No Init is called here, and yet the show below reaches the service, so the component
    // prepares its own provider.
    AdsMediationTest component(ads, sink);
    component.ShowRewardedVideo();
    ads->Reward("DefaultRewardedVideo");
    EXPECT_EQ(ads->Shown, std::vector<std::string>{"DefaultRewardedVideo"});
    EXPECT_EQ(log.Lines().back().Text, "Rewarded video Shown DefaultRewardedVideo with result True");

    EXPECT_TRUE(CommonAds::AdPlacementId::Empty().IsEmpty());
    EXPECT_TRUE(CommonAds::AdPlacementId(std::nullopt).IsEmpty());
    // The text behind Caravan is spelled with a K, and comparison is by exact text: a change of
    // case alone, as in "adchest", makes another id.
    EXPECT_EQ(CommonAds::AdPlacementId::Caravan(), CommonAds::AdPlacementId("Karavan"));
    EXPECT_NE(CommonAds::AdPlacementId::AdChest(), CommonAds::AdPlacementId("adchest"));
    // The hash is that of the text, so equal ids hash alike, as unordered containers require.
    EXPECT_EQ(std::hash<CommonAds::AdPlacementId>{}(CommonAds::AdPlacementId::x2Boost()),
              std::hash<std::string>{}("x2Boost"));
}

}  // namespace
}  // namespace PluginsIntegration::Ads
