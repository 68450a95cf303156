#pragma once

// RepeatButton: a button that keeps clicking while held. Pointer down raises OnClick at once and
// then every `holdInterval` seconds of game time until pointer up, pointer exit or Cancel. A press
// while it repeats starts nothing more; a repeat stopped by the button's deactivation counts as
// stopped, so the next press starts again. Drags that start on it are taken and ignored (a
// scroll view beneath does not scroll).

#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "rx/Event.h"
#include "ui/UiBehaviour.h"

namespace UI::Views::Elements {

class RepeatButton final : public Platform::Ui::UiBehaviour {
public:
    explicit RepeatButton(float holdInterval = 0.2f);

    Platform::Rx::Event<>& OnClick() { return _onClick; }
    void Cancel();
    bool IsRepeating() const { return _repeat.IsRunning(); }

    void OnPointerDown(const Platform::Ui::PointerEventData&) override;
    void OnPointerUp(const Platform::Ui::PointerEventData&) override { Cancel(); }
    void OnPointerExit(const Platform::Ui::PointerEventData&) override { Cancel(); }
    void OnBeginDrag(const Platform::Ui::PointerEventData&) override {}
    void OnDrag(const Platform::Ui::PointerEventData&) override {}
    void OnEndDrag(const Platform::Ui::PointerEventData&) override {}

private:
    Platform::Engine::Routine Repeat();

    Platform::Rx::Event<> _onClick{"OnClick"};
    float _holdInterval;
    Platform::Engine::RoutineHandle _repeat;
};

}  // namespace UI::Views::Elements
