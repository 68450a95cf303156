#pragma once

// Toggle: a control that is on or off; a tap flips it. Its checkmark (any node) is active
// exactly while it is on. In a toggle group at most one toggle is on: turning one on turns the
// others off, and unless the group allows switching off, a tap on the toggle that is on does
// nothing. ValueChanged is raised with the new value whenever it changes, except through
// SetIsOnWithoutNotify.

#include "engine/WeakRef.h"
#include "ui/RectTransform.h"
#include "rx/Event.h"
#include "ui/Selectable.h"

namespace Platform::Ui {

class ToggleGroup;

class Toggle final : public Selectable {
public:
    Toggle() : Selectable(PointerEvents::Click) {}
    ~Toggle() override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Rx::Event<bool>& ValueChanged() { return _valueChanged; }

    void SetCheckmark(RectTransform* checkmark);
    ToggleGroup* Group() const { return _group; }
    // Joining while on turns the group's other toggles off. Empty leaves the group.
    void SetGroup(ToggleGroup* group);

protected:
    void OnPointerClick(const PointerEventData& data) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    bool _isOn = false;
    Rx::Event<bool> _valueChanged{"ValueChanged"};
    Engine::WeakRef<RectTransform> _checkmark;
    ToggleGroup* _group = nullptr;
};

}  // namespace Platform::Ui
