#pragma once

// Anything that reaches a player context.

namespace Logic::Player {

class PlayerContext;

class IGameState {
public:
    virtual ~IGameState() = default;
    virtual PlayerContext& Context() = 0;
};

}  // namespace Logic::Player
