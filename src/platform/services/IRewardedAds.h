#pragma once

// IRewardedAds: the rewarded-ads mediation service as the game sees it. After Initialize the
// service says whether a rewarded video is available; a shown video ends with exactly one of
// RewardEarned, Closed (without reward) or ShowFailed (with a reason), and a video that was seen
// also raises ImpressionSucceeded. Notices come on the main thread, possibly inside the call.

#include <optional>
#include <string>

#include "rx/Event.h"

namespace Platform::Services {

// What the service knows of one ad impression; each part may be missing.
struct AdImpressionData {
    std::optional<std::string> AdNetwork;
    std::optional<std::string> InstanceName;
    std::optional<std::string> AdUnit;
    std::optional<double> Revenue;
};

class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;

    // `appKey` names the mediation account (may be empty for the stand-in).
    virtual void Initialize(const std::string& appKey) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    // Logs whether the mediation adapters are set up.
    virtual void ValidateIntegration() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    Rx::Event<const std::string&>& RewardEarned() { return _rewardEarned; }
    Rx::Event<const std::string&>& Closed() { return _closed; }
    Rx::Event<const std::string&, const std::string&>& ShowFailed() { return _showFailed; }  // placement, reason
    Rx::Event<const AdImpressionData&>& ImpressionSucceeded() { return _impression; }

protected:
    Rx::Event<const std::string&> _rewardEarned{"RewardEarned"};
    Rx::Event<const std::string&> _closed{"AdClosed"};
    Rx::Event<const std::string&, const std::string&> _showFailed{"AdShowFailed"};
    Rx::Event<const AdImpressionData&> _impression{"AdImpression"};
};

}  // namespace Platform::Services
