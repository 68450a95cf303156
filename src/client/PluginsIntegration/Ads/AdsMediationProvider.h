#pragma once

// AdsMediationProvider: the game's IAdsProvider over the rewarded-ads mediation service. One
// instance serves the whole run; each instance holds its own subscriptions to the service.
//
// Init(consent) subscribes, sets the video cache flag, initialises the service with the app key,
// validates the integration and passes the consent; a second Init of the same instance does
// nothing. Each ShowRewardedVideo is answered exactly once and its callback then dropped:
//  - the reward earned: (true, none);
//  - closed by the player: (false, none);
//  - failed to show: (false, the service's reason, "The ad failed to show" when it gives none);
//  - no video available: (false, "no ads") at once;
//  - a show while one runs: (false, "Ad is already showing") at once, the running one kept.
// CancelPending drops a waiting callback without calling it (a world that is reset must not be
// called back). Every ad impression is logged as "custom_ad_impression" to the app-analytics
// sink; a failure there is logged and swallowed. Interstitials and offer walls throw
// NotImplementedError. Main thread only.

#include <memory>
#include <string>

#include "PluginsIntegration/Ads/IAdsProvider.h"
#include "rx/Subscription.h"
#include "services/IAnalyticsSink.h"
#include "services/IRewardedAds.h"

namespace PluginsIntegration::Ads {

class AdsMediationProvider final : public IAdsProvider {
public:
    static constexpr std::string_view AdPlatform = "placeholder_mediation";
    static constexpr std::string_view CacheFlagKey = "placeholder_network_cache";

    // `appId` is the mediation account's key (from the service keys; may be empty). Throws
    // ArgumentNullError for an empty service or sink.
    AdsMediationProvider(std::shared_ptr<Platform::Services::IRewardedAds> ads,
                         std::shared_ptr<Platform::Services::IAnalyticsSink> appAnalytics, std::string appId);

    void Init(bool consent);
    // Drops the waiting callback, if any, without calling it.
    void CancelPending() { _rewardCallback = nullptr; }

    bool IsInitialized() const override { return _initialized; }
    bool IsReady() const override { return HaveRewardedVideo(); }
    void ShowInterstitial(const ::TypedEntities::AdPlacement& placement) override;
    bool HaveRewardedVideo() const override;
    void ShowRewardedVideo(const ::TypedEntities::AdPlacement& placement, RewardedCallback callback) override;
    void ShowOfferWall(const ::TypedEntities::AdPlacement& placement) override;

private:
    void Answer(bool success, const std::optional<std::string>& error);
    void OnImpressionSuccess(const Platform::Services::AdImpressionData& data);

    std::shared_ptr<Platform::Services::IRewardedAds> _ads;
    std::shared_ptr<Platform::Services::IAnalyticsSink> _appAnalytics;
    std::string _appId;
    bool _initialized = false;
    RewardedCallback _rewardCallback;
    Platform::Rx::Subscription _rewardSubscription;
    Platform::Rx::Subscription _closedSubscription;
    Platform::Rx::Subscription _failedSubscription;
    Platform::Rx::Subscription _impressionSubscription;
};

}  // namespace PluginsIntegration::Ads
