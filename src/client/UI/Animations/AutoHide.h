#pragma once

// AutoHide: Show() activates the object; `_duration` seconds of game time later (1 by default) it
// deactivates it and raises Finished.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "rx/Event.h"

namespace UI::Animations {

class AutoHide final : public Platform::Engine::Component {
public:
    explicit AutoHide(float duration = 1.0f) : _duration(duration) {}

    void Show();
    Platform::Rx::Event<>& Finished() { return _finished; }

private:
    Platform::Engine::Routine HideLater();

    Platform::Rx::Event<> _finished{"Finished"};
    float _duration;
};

}  // namespace UI::Animations
