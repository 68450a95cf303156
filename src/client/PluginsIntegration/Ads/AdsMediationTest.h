#pragma once

// AdsMediationTest: a developer's check of the rewarded ads. It makes its own adapter, initialises
// it with consent, and shows a rewarded video for its placement each time its button calls
// ShowRewardedVideo; every answer is logged as "Rewarded video Shown <placement> with result
// <True|False>". Nothing in the game creates it.

#include <memory>
#include <string>

#include "PluginsIntegration/Ads/AdsMediationProvider.h"

namespace PluginsIntegration::Ads {

class AdsMediationTest final {
public:
    static constexpr std::string_view DefaultPlacement = "DefaultRewardedVideo";

    AdsMediationTest(std::shared_ptr<Platform::Services::IRewardedAds> ads,
                     std::shared_ptr<Platform::Services::IAnalyticsSink> appAnalytics,
                     std::string placement = std::string(DefaultPlacement));

    // What its button does.
    void ShowRewardedVideo();
    AdsMediationProvider& Provider() { return _provider; }

private:
    AdsMediationProvider _provider;
    std::string _placement;
};

}  // namespace PluginsIntegration::Ads
