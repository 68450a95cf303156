#pragma once

// PlaceholderVideo: the desktop stand-in for a rewarded video, the video player of
// Services::RewardedAds. Each video is a full-screen panel on the system overlay that counts down
// Length on a monotonic clock ("Reward in 5 s", then "Reward earned") with a "Close" button.
// Closing once the countdown has run out answers Watched; closing before it (the button or the
// back key), or the panel destroyed unanswered (its scene unloaded), answers Closed.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "rx/Subscription.h"
#include "services/RewardedAds.h"
#include "time/IMonotonicClock.h"
#include "ui/SystemOverlay.h"
#include "ui/Text.h"

namespace Platform::Ui {

class PlaceholderVideo final : public Engine::Component {
public:
    static constexpr TimeSpan Length = TimeSpan::FromTicks(5 * TimeSpan::TicksPerSecond);

    // Throws ArgumentNullError for an empty clock.
    PlaceholderVideo(std::shared_ptr<const IMonotonicClock> clock, std::string placement,
                     std::function<void(Services::VideoResult)> done);

    // Shows a video for the placement under a new root "PlaceholderVideo" of the current scene.
    static PlaceholderVideo& Show(std::shared_ptr<const IMonotonicClock> clock, std::string placement,
                                  std::function<void(Services::VideoResult)> done);
    // The player that shows a video for each show, timed by the clock.
    static Services::RewardedAds::VideoPlayer Player(std::shared_ptr<const IMonotonicClock> clock);

    bool IsWatched() const { return _clock->Elapsed() - _started >= Length; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Close() { _answer.Give(IsWatched() ? Services::VideoResult::Watched : Services::VideoResult::Closed, Owner()); }
    void ShowCountdown();

    std::shared_ptr<const IMonotonicClock> _clock;
    std::string _placement;
    OverlayAnswer<Services::VideoResult> _answer;
    TimeSpan _started;
    Text* _countdown = nullptr;
    Rx::Subscription _close;
    Rx::Subscription _back;
};

}  // namespace Platform::Ui
