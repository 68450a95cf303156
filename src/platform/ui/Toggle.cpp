/*
 * Setters and taps meet in Set, which stores the value, switches the checkmark, lets the group
 * turn the others off and raises the event last.
 */
#include "ui/Toggle.h"

#include <algorithm>

#include "ui/RectTransform.h"
#include "ui/ToggleGroup.h"

namespace Platform::Ui {

Toggle::~Toggle() {
    if (_group) _group->Remove(*this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    // An unchanged value ends here, so a toggle that is already off raises nothing when its group
    // turns it off.
    if (_isOn == on) return;
    _isOn = on;
    if (RectTransform* checkmark = _checkmark.Get()) checkmark->Owner().SetActive(on);
    if (on && _group) _group->TurnedOn(*this);
    if (notify) _valueChanged.Raise(on);
}

void Toggle::SetCheckmark(RectTransform* checkmark) {
    _checkmark = checkmark;
    if (checkmark) checkmark->Owner().SetActive(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group == group) return;
    // The old group must drop its pointer first, since its destructor writes through it.
    if (_group) _group->Remove(*this);
    _group = group;
    if (!group) return;
    group->Add(*this);
    if (_isOn) group->TurnedOn(*this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    if (_isOn && _group && !_group->AllowSwitchOff()) return;
    SetIsOn(!_isOn);
}

}  // namespace Platform::Ui
