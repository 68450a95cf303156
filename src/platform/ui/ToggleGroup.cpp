/*
 * The group holds plain pointers, so both sides unlink on destruction: a dying toggle removes
 * itself, and a dying group clears its toggles' back pointers.
 */
#include "ui/ToggleGroup.h"

#include <algorithm>

#include "ui/Toggle.h"

namespace Platform::Ui {

ToggleGroup::~ToggleGroup() {
    for (Toggle* toggle : _toggles) toggle->_group = nullptr;
}

void ToggleGroup::Add(Toggle& toggle) { _toggles.push_back(&toggle); }

void ToggleGroup::Remove(Toggle& toggle) { std::erase(_toggles, &toggle); }

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // A copy: a ValueChanged handler may change the group.
    std::vector<Toggle*> others = _toggles;
    // An earlier handler may have removed or destroyed a toggle that is still in the copy, so each
    // pointer is looked up in the live list before it is followed.
    for (Toggle* other : others)
        if (other != &toggle && std::find(_toggles.begin(), _toggles.end(), other) != _toggles.end()) other->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : _toggles)
        if (toggle->IsOn()) return toggle;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    std::vector<Toggle*> toggles = _toggles;
    for (Toggle* toggle : toggles)
        if (std::find(_toggles.begin(), _toggles.end(), toggle) != _toggles.end()) toggle->SetIsOn(false);
}

}  // namespace Platform::Ui
