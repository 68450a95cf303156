#pragma once

// StarView: one star of the rate-us dialog. The pointer entering it (a finger pressing on it, or
// the mouse moving over it) raises OnEnter; SetActiveState lights it (state 1) or not (state 0).

#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/WeakRef.h"
#include "rx/Event.h"
#include "ui/UiBehaviour.h"

namespace UI::Screens::RateUs {

class StarView final : public Platform::Ui::UiBehaviour {
public:
    explicit StarView(Views::Elements::AbstractStateView& state)
        : UiBehaviour(Platform::Ui::PointerEvents::Enter), _state(&state) {}

    Platform::Rx::Event<>& OnEnter() { return _onEnter; }
    void SetActiveState(bool on) {
        if (auto* state = _state.Get()) state->SetState(on ? 1 : 0);
    }

    void OnPointerEnter(const Platform::Ui::PointerEventData&) override { _onEnter.Raise(); }

private:
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _state;
    Platform::Rx::Event<> _onEnter{"OnEnter"};
};

}  // namespace UI::Screens::RateUs
