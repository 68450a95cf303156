#include "engine/ApplicationEvents.h"

namespace Platform::Engine {

void ApplicationEvents::DeliverPosted() {
    // Notices posted by a handler wait for the next frame. Each event logs and skips a failing handler
    // itself, so one failure never stops the others.
    _delivering.swap(_queue);
    for (const auto& notice : _delivering) {
        if (auto* pointer = std::get_if<PointerEvent>(&notice)) {
            _pointer.Raise(*pointer);
        } else if (auto* scroll = std::get_if<ScrollEvent>(&notice)) {
            _scroll.Raise(*scroll);
        } else if (auto* key = std::get_if<KeyEvent>(&notice)) {
            _key.Raise(*key);
            if (key->Key == Key::Back && key->Action == KeyAction::Down) _backKeyPressed.Raise();
        } else if (auto* focus = std::get_if<FocusEvent>(&notice)) {
            _focusChanged.Raise(focus->HasFocus);
        } else {
            _pauseChanged.Raise(std::get<Pause>(notice).Paused);
        }
    }
    _delivering.clear();
}

void ApplicationEvents::RaiseQuitting() {
    _quitting.Raise();
}

}  // namespace Platform::Engine
