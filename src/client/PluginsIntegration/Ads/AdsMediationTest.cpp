/*
 * Exercises the rewarded-video path with one fixed placement, through a provider of its own that
 * is initialised during construction with an empty app id and consent given. Each request ends in
 * a debug line with the result; refusals such as no available video are logged as False, without
 * their reason.
 */
#include "PluginsIntegration/Ads/AdsMediationTest.h"

#include "log/Log.h"

namespace PluginsIntegration::Ads {

AdsMediationTest::AdsMediationTest(std::shared_ptr<Platform::Services::IRewardedAds> ads,
                                   std::shared_ptr<Platform::Services::IAnalyticsSink> appAnalytics,
                                   std::string placement)
    : _provider(std::move(ads), std::move(appAnalytics), ""), _placement(std::move(placement)) {
    _provider.Init(true);
}

void AdsMediationTest::ShowRewardedVideo() {
    // The callback captures this copy, so it needs no pointer to the object while it waits in the
    // provider.
    const std::string placement = _placement;
    _provider.ShowRewardedVideo(::TypedEntities::AdPlacement(placement),
                                [placement](bool success, const std::optional<std::string>&) {
                                    std::string line = "Rewarded video Shown ";
                                    line += placement;
                                    line += " with result ";
                                    line += success ? "True" : "False";
                                    Platform::Log::Debug(line);
                                });
}

}  // namespace PluginsIntegration::Ads
