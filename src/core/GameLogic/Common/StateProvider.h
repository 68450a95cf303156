/*
 * Keeps one player state in memory; getters share ownership of it, so a state fetched earlier
 * outlives its replacement by SetState.
 */
#pragma once

#include <memory>
#include <utility>

#include "GameLogic/Common/IStateProvider.h"

namespace GameLogic::Common {

// One held player state.
class StateProvider final : public IStateProvider {
public:
    std::shared_ptr<PlayerState::State> GetState() const override { return _state; }
    void SetState(std::shared_ptr<PlayerState::State> state) override { _state = std::move(state); }

private:
    std::shared_ptr<PlayerState::State> _state;
};

}  // namespace GameLogic::Common
