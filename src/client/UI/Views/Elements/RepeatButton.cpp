/*
 * Runs the held-button clicks as a coroutine whose handle is both the guard against a second start
 * and the means to stop it.
 */
#include "UI/Views/Elements/RepeatButton.h"

#include "engine/Waits.h"

namespace UI::Views::Elements {

using Platform::Ui::PointerEvents;

RepeatButton::RepeatButton(float holdInterval)
    : UiBehaviour(PointerEvents::Down | PointerEvents::Up | PointerEvents::Exit | PointerEvents::BeginDrag |
                  PointerEvents::Drag | PointerEvents::EndDrag),
      _holdInterval(holdInterval) {}

void RepeatButton::OnPointerDown(const Platform::Ui::PointerEventData&) {
    if (!_repeat.IsRunning()) _repeat = StartRoutine(Repeat());
}

void RepeatButton::Cancel() {
    StopRoutine(_repeat);
    _repeat = {};
}

Platform::Engine::Routine RepeatButton::Repeat() {
    while (true) {
        // Raised before the wait, so a short tap still clicks once. With 0.2 s, a hold of 0.3 s
        // clicks at about 0 and 0.2.
        _onClick.Raise();
        co_await Platform::Engine::WaitForSeconds(_holdInterval);
    }
}

}  // namespace UI::Views::Elements
