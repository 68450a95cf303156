/*
 * Turns pointer callbacks into the button's events, with _raisedPress pairing each Released with
 * an earlier Pressed even when the button stops being interactable in between.
 */
#include "ui/Button.h"

namespace Platform::Ui {

void Button::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    _raisedPress = true;
    _pressedEvent.Raise();
}

void Button::OnPointerUp(const PointerEventData& data) {
    Selectable::OnPointerUp(data);
    if (!_raisedPress) return;
    _raisedPress = false;
    _released.Raise();
}

void Button::OnPointerClick(const PointerEventData&) {
    // A failing handler's log line names the button.
    if (IsActive() && IsInteractable()) _clicked.RaiseFrom(Node().Path());
}

void Button::OnDisable() {
    Selectable::OnDisable();
    // Drops the press without raising Released, so an up that arrives after disabling raises
    // nothing.
    _raisedPress = false;
}

}  // namespace Platform::Ui
