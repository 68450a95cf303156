/*
 * Tests how showing a rewarded video turns into events. ShowRewardedVideo hands the placement and
 * an answer callback to the video player; the result passed to that callback decides which event
 * is raised. The fixture writes the events into one list of texts, so the tests check their order
 * as well as their content.
 */
#include "services/RewardedAds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Platform::Services {
namespace {

// The subscriptions are declared after ads and notices. Members are destroyed in reverse order, so
// the subscriptions go while the list their callbacks write to still exists.
struct RewardedAdsTest : ::testing::Test {
    RewardedAds ads;
    std::vector<std::string> notices;
    Rx::Subscription rewarded = ads.RewardEarned().Subscribe([this](const std::string& p) { notices.push_back("reward " + p); });
    Rx::Subscription closed = ads.Closed().Subscribe([this](const std::string& p) { notices.push_back("closed " + p); });
    Rx::Subscription failed = ads.ShowFailed().Subscribe(
        [this](const std::string& p, const std::string& reason) { notices.push_back("failed " + p + ": " + reason); });
    Rx::Subscription impression = ads.ImpressionSucceeded().Subscribe(
        [this](const AdImpressionData& data) { notices.push_back("impression " + data.AdNetwork.value_or("?")); });
};

TEST_F(RewardedAdsTest, WithoutAVideoPlayerNoVideoIsAvailable) {
    ads.Initialize("");
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo("AdChest");
    EXPECT_EQ(notices, std::vector<std::string>{"failed AdChest: No video available"});
}

TEST_F(RewardedAdsTest, TheVideosEndBecomesOneNotice) {
    std::function<void(VideoResult)> done;
    // The player only keeps the answer, so the test chooses when and how each video ends.
    ads.SetVideoPlayer([&done](const std::string&, std::function<void(VideoResult)> answer) { done = std::move(answer); });
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());  // not initialised yet
    ads.Initialize("");

    ads.ShowRewardedVideo("x2Boost");
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());  // while the video plays
    done(VideoResult::Watched);
    // No new video has been shown yet, so done is still the answer of x2Boost.
    done(VideoResult::Closed);  // a second answer of the same video is ignored
    ads.ShowRewardedVideo("Karavan");
    done(VideoResult::Closed);
    ads.ShowRewardedVideo("Karavan");
    done(VideoResult::Failed);
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    // Only the watched video gives an impression, and it comes before the reward. The ignored
    // second answer would have shown up as "closed x2Boost".
    EXPECT_EQ(notices, (std::vector<std::string>{"impression Placeholder", "reward x2Boost", "closed Karavan",
                                                 "failed Karavan: The video failed to play"}));
}

}  // namespace
}  // namespace Platform::Services
