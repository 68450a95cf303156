#pragma once

// PlaytimeTracker: the play-time tracker's component, made on first use on a new scene object
// named "playtime_tracker". It only follows the application's focus (paused while the focus is
// away); StartTrack does nothing and StopTrack clears the started flag. Nothing in the game
// reads it.

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"

namespace PluginsIntegration::Analytics {

class PlaytimeTracker final : public Platform::Engine::Component {
public:
    static constexpr const char* ObjectName = "playtime_tracker";

    // The tracker, made when there is none. Throws InvalidOperationError when no application runs.
    static PlaytimeTracker& Instance();

    void StartTrack() {}
    void StopTrack() { _trackingStarted = false; }
    bool TrackingStarted() const { return _trackingStarted; }
    bool TrackingPaused() const { return _trackingPaused; }

protected:
    void Awake() override;
    void OnDestroy() override { _focus.Dispose(); }

private:
    static Platform::Engine::WeakRef<PlaytimeTracker> _instance;

    bool _trackingStarted = false;
    bool _trackingPaused = false;
    Platform::Rx::Subscription _focus;
};

}  // namespace PluginsIntegration::Analytics
