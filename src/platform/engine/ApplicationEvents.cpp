#include "engine/ApplicationEvents.h"

#include "engine/Guarded.h"

namespace Platform::Engine {

void ApplicationEvents::DeliverPosted() {
    // Notices posted by a handler wait for the next frame.
    _delivering.swap(_queue);
    for (const auto& notice : _delivering) {
        Detail::Guarded([&] {
            switch (notice.Type) {
                case Kind::Focus: _focusChanged.Raise(notice.Value); break;
                case Kind::Pause: _pauseChanged.Raise(notice.Value); break;
                case Kind::BackKey: _backKeyPressed.Raise(); break;
            }
        });
    }
    _delivering.clear();
}

void ApplicationEvents::RaiseQuitting() {
    Detail::Guarded([&] { _quitting.Raise(); });
}

}  // namespace Platform::Engine
