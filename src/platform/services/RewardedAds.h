#pragma once

// RewardedAds: the desktop stand-in for the rewarded-ads mediation service. The video is played
// by a seam that reports how it ended (the placeholder video the player watches comes with the
// screens); without a seam no video is available and a show fails with "No video available".
// A video watched to its end raises ImpressionSucceeded (network "Placeholder", no revenue) and
// then RewardEarned; a video closed early raises Closed.

#include <functional>
#include <map>
#include <string>

#include "services/IRewardedAds.h"

namespace Platform::Services {

enum class VideoResult { Watched, Closed, Failed };

class RewardedAds final : public IRewardedAds {
public:
    // Plays the placeholder video and calls `done` once with how it ended.
    using VideoPlayer = std::function<void(const std::string& placement, std::function<void(VideoResult)> done)>;

    void SetVideoPlayer(VideoPlayer player) { _player = std::move(player); }

    void Initialize(const std::string& appKey) override;
    void SetConsent(bool consent) override { _consent = consent; }
    void SetMetaData(const std::string& key, const std::string& value) override { _metaData[key] = value; }
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() const override { return _initialized && _player && !_showing; }
    void ShowRewardedVideo(const std::string& placement) override;

    bool Consent() const { return _consent; }
    const std::map<std::string, std::string>& MetaData() const { return _metaData; }

private:
    VideoPlayer _player;
    std::map<std::string, std::string> _metaData;
    bool _initialized = false;
    bool _consent = false;
    bool _showing = false;
};

}  // namespace Platform::Services
