#pragma once

// IAdsProvider: how the game logic shows rewarded ads. The application implements it over the ads
// mediation service; one instance serves every world.

#include <functional>
#include <optional>
#include <string>

#include "TypedEntities/AdPlacement.h"

namespace PluginsIntegration::Ads {

class IAdsProvider {
public:
    // success: the reward was earned. On failure an absent or empty error means the player closed the
    // video; any other text means the ad failed.
    using RewardedCallback = std::function<void(bool success, const std::optional<std::string>& error)>;

    virtual ~IAdsProvider() = default;

    // True once the mediation service has been initialised.
    virtual bool IsInitialized() const = 0;
    // The same answer as HaveRewardedVideo.
    virtual bool IsReady() const = 0;
    // Not supported: throws NotImplementedError.
    virtual void ShowInterstitial(const ::TypedEntities::AdPlacement& placement) = 0;
    // A rewarded video can be shown at this moment. No side effect.
    virtual bool HaveRewardedVideo() const = 0;
    // Keeps the callback (replacing an earlier one) and shows a rewarded video for the placement. The
    // callback is called with (true, no error) when the reward is earned; the real adapter reports
    // nothing else, so a closed or failed video leaves it uncalled.
    virtual void ShowRewardedVideo(const ::TypedEntities::AdPlacement& placement, RewardedCallback callback) = 0;
    // Not supported: throws NotImplementedError.
    virtual void ShowOfferWall(const ::TypedEntities::AdPlacement& placement) = 0;
};

}  // namespace PluginsIntegration::Ads
