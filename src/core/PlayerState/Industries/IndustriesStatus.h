#pragma once

// The industries unlocked in a world, stored as a JSON array of ids.

#include <set>

#include "TypedEntities/ItemId.h"

namespace PlayerState::Industries {

struct IndustriesStatus final : std::set<::TypedEntities::ItemId> {
    using set::set;
};

}  // namespace PlayerState::Industries
