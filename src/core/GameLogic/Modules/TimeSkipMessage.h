#pragma once

#include <utility>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/TimeSkipId.h"
#include "TypedEntities/TimeStamp.h"

namespace GameLogic::Modules {

// Fired on the world's bus when a time-skip item has been used.
struct TimeSkipMessage {
    TimeSkipMessage(TypedEntities::TimeSkipId id, TypedEntities::TimeStamp duration,
                    Scripts::Utils::MathUtils::BigDouble reward)
        : Reward(reward), Duration(duration), Id(std::move(id)) {}

    // The primary resource paid (the chains' part is not counted).
    Scripts::Utils::MathUtils::BigDouble Reward;
    TypedEntities::TimeStamp Duration;
    TypedEntities::TimeSkipId Id;
};

}  // namespace GameLogic::Modules
