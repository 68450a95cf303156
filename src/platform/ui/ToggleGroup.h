#pragma once

// ToggleGroup: toggles of which at most one is on (see Toggle). With AllowSwitchOff the one that
// is on can be tapped off, leaving none on.

#include <vector>

#include "engine/Component.h"

namespace Platform::Ui {

class Toggle;

class ToggleGroup final : public Engine::Component {
public:
    ~ToggleGroup() override;

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    const std::vector<Toggle*>& Toggles() const { return _toggles; }
    bool AnyTogglesOn() const;
    // The first toggle that is on, or empty.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    // Turns every other toggle off.
    void TurnedOn(Toggle& toggle);

    std::vector<Toggle*> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace Platform::Ui
