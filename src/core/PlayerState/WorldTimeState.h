#pragma once

// The saved world clock: seconds of world time so far and the universal date and time at which
// the clock was last advanced (the offline catch-up measures the absence from it).

#include <tuple>

#include "TypedEntities/TimeStamp.h"
#include "json/Fields.h"
#include "time/DateTime.h"

namespace PlayerState {

struct WorldTimeState {
    ::Platform::DateTime LastUpdate;
    ::TypedEntities::TimeStamp WorldTime;
};

}  // namespace PlayerState

template <>
struct Platform::Json::Fields<PlayerState::WorldTimeState> {
    using T = PlayerState::WorldTimeState;
    static constexpr auto List = std::make_tuple(Field("LastUpdate", &T::LastUpdate), Field("WorldTime", &T::WorldTime));
};
