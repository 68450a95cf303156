#pragma once

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/LeaderboardSlotId.h"

namespace GameLogic::Modules::Events {

// A leaderboard place with the tokens it requires. The leaderboard module works from the pace
// tables directly and does not use it.
struct LeaderboardMapping {
    Scripts::Utils::MathUtils::BigDouble RequireAmount;
    TypedEntities::LeaderboardSlotId SlotId;
};

}  // namespace GameLogic::Modules::Events
