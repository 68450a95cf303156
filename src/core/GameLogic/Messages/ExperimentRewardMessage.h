#pragma once

#include <cstdint>

#include "TypedEntities/TimeSkipId.h"

namespace GameLogic::Messages {

// Time-skip items given as a reward.
struct ExperimentRewardMessage {
    TypedEntities::TimeSkipId Id;
    std::int32_t Amount = 0;
};

}  // namespace GameLogic::Messages
