#pragma once

// DelayedDisable: a tooltip that shows itself for a moment. Show activates the object and hides
// it `liveTime` seconds (scaled) later; a Show while it is showing does not extend that. When an
// ancestor is inactive, Show leaves it inactive. Disabled by any other means, it stays inactive
// and its pending hide is dropped.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"

namespace Effects {

class DelayedDisable final : public Platform::Engine::Component {
public:
    explicit DelayedDisable(float liveTime = 1.0f) : _liveTime(liveTime) {}

    void Show();
    bool IsHidePending() const { return _hideRoutine.IsRunning(); }

protected:
    void OnDisable() override;

private:
    Platform::Engine::Routine HideLater();

    float _liveTime;
    Platform::Engine::RoutineHandle _hideRoutine;
};

}  // namespace Effects
