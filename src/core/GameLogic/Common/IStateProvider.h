#pragma once

#include <memory>

#include "PlayerState/State.h"

namespace GameLogic::Common {

// Holds the player state that a tool or test runs on.
class IStateProvider {
public:
    virtual ~IStateProvider() = default;
    // Empty until one is set.
    virtual std::shared_ptr<PlayerState::State> GetState() const = 0;
    virtual void SetState(std::shared_ptr<PlayerState::State> state) = 0;
};

}  // namespace GameLogic::Common
