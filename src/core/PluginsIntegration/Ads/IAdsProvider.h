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
    // Shows a rewarded video for the placement and answers exactly once through the callback, later
    // (when the player has watched or closed it) or at once:
    // - (true, no error): the reward was earned;
    // - (false, no error or empty): the player closed the video;
    // - (false, the mediation's reason, never empty): the ad failed;
    // - (false, "no ads"): no video was available;
    // - (false, "busy"): a video is already being shown; its callback is kept, this one is not.
    virtual void ShowRewardedVideo(const ::TypedEntities::AdPlacement& placement, RewardedCallback callback) = 0;
    // Not supported: throws NotImplementedError.
    virtual void ShowOfferWall(const ::TypedEntities::AdPlacement& placement) = 0;
};

}  // namespace PluginsIntegration::Ads
