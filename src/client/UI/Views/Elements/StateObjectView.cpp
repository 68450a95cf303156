/*
 * Switches between sets of objects, holding them by weak reference so that destroyed ones are
 * passed over.
 */
#include "UI/Views/Elements/StateObjectView.h"

#include <utility>

namespace UI::Views::Elements {

StateObjectView::StateObjectView(std::vector<ObjectState> states, bool disabled) : _disabled(disabled) {
    for (auto& state : states) {
        State kept{std::move(state.StateName), {}};
        for (auto* object : state.Objects) kept.Objects.emplace_back(object);
        _states.push_back(std::move(kept));
    }
}

void StateObjectView::SetState(int stateId) {
    // A rejected id returns before anything is switched off, so the current state stays visible.
    if (_disabled || IsOutOfRange(stateId, _states.size())) return;
    // All sets go off before one goes on, so an object shared by states 0 and 1 ends active when
    // either is chosen.
    for (const auto& state : _states)
        for (const auto& object : state.Objects)
            if (auto* live = object.Get()) live->SetActive(false);
    for (const auto& object : _states[static_cast<std::size_t>(stateId)].Objects)
        if (auto* live = object.Get()) live->SetActive(true);
}

}  // namespace UI::Views::Elements
