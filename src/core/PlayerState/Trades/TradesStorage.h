#pragma once

// The trade level of each traded item of a world.

#include <map>

#include "TypedEntities/ItemId.h"

namespace PlayerState::Trades {

struct TradesStorage final : std::map<::TypedEntities::ItemId, int> {
    using map::map;
};

}  // namespace PlayerState::Trades
