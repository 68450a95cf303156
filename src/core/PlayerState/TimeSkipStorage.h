#pragma once

// The count held of each time-skip item, shared by every world.

#include <map>

#include "TypedEntities/TimeSkipId.h"

namespace PlayerState {

struct TimeSkipStorage final : std::map<::TypedEntities::TimeSkipId, int> {
    using map::map;
};

}  // namespace PlayerState
