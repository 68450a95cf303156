/*
 * Turns the single answer of a video player callback into the events of the ads service, with a
 * flag marking the time a video is on show.
 */
#include "services/RewardedAds.h"

#include <memory>

#include "log/Log.h"

namespace Platform::Services {

void RewardedAds::Initialize(const std::string&) { _initialized = true; }

void RewardedAds::ValidateIntegration() {
    Log::Debug(_player ? "[ADS] The placeholder video is set up" : "[ADS] No video player: no ads are available");
}

void RewardedAds::ShowRewardedVideo(const std::string& placement) {
    if (!IsRewardedVideoAvailable()) {
        _showFailed.Raise(placement, "No video available");
        return;
    }
    // Set before the player is called, since it may answer inside the call and clear the flag;
    // setting it afterwards would leave it stuck.
    _showing = true;
    // The player may answer later; a second answer is ignored.
    auto answered = std::make_shared<bool>(false);
    _player(placement, [this, placement, answered](VideoResult result) {
        if (*answered) return;
        *answered = true;
        // Cleared before any event is raised, so a handler already finds this showing finished.
        _showing = false;
        switch (result) {
            case VideoResult::Watched:
                _impression.Raise(AdImpressionData{std::string("Placeholder"), std::nullopt, std::nullopt, std::nullopt});
                _rewardEarned.Raise(placement);
                break;
            case VideoResult::Closed: _closed.Raise(placement); break;
            case VideoResult::Failed: _showFailed.Raise(placement, "The video failed to play"); break;
        }
    });
}

}  // namespace Platform::Services
