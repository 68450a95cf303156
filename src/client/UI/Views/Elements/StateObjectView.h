#pragma once

// StateObjectView: each state is a set of objects; SetState deactivates the objects of every
// state, then activates those of the state chosen. A disabled view ignores SetState.

#include <string>
#include <vector>

#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"

namespace UI::Views::Elements {

struct ObjectState {
    std::string StateName;
    std::vector<Platform::Engine::GameObject*> Objects;
};

class StateObjectView final : public AbstractStateView {
public:
    explicit StateObjectView(std::vector<ObjectState> states, bool disabled = false);

    void SetState(int stateId) override;

private:
    struct State {
        std::string StateName;
        std::vector<Platform::Engine::WeakRef<Platform::Engine::GameObject>> Objects;
    };
    std::vector<State> _states;
    bool _disabled;
};

}  // namespace UI::Views::Elements
