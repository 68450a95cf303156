#pragma once

#include "TypedEntities/Level.h"

namespace GameLogic::Messages {

// A battle-pass reward was taken: the level's id, or -1 for the extra reward after the last level.
struct BpRewardTakeMessage {
    ::TypedEntities::Level Level;
    bool IsPremium = false;
};

}  // namespace GameLogic::Messages
