#include "engine/ApplicationEvents.h"

#include "engine/Guarded.h"

namespace Platform::Engine {

void ApplicationEvents::DeliverPosted() {
    // Notices posted by a handler wait for the next frame.
    _delivering.swap(_queue);
    for (const auto& notice : _delivering) {
        if (auto* pointer = std::get_if<PointerEvent>(&notice)) {
            Detail::Guarded([&] { _pointer.Raise(*pointer); });
        } else if (auto* key = std::get_if<KeyEvent>(&notice)) {
            Detail::Guarded([&] { _key.Raise(*key); });
            if (key->Key == Key::Back && key->Action == KeyAction::Down) Detail::Guarded([&] { _backKeyPressed.Raise(); });
        } else if (auto* focus = std::get_if<FocusEvent>(&notice)) {
            Detail::Guarded([&] { _focusChanged.Raise(focus->HasFocus); });
        } else {
            Detail::Guarded([&] { _pauseChanged.Raise(std::get<Pause>(notice).Paused); });
        }
    }
    _delivering.clear();
}

void ApplicationEvents::RaiseQuitting() {
    Detail::Guarded([&] { _quitting.Raise(); });
}

}  // namespace Platform::Engine
