#pragma once

// The saved ad boost of a world.

#include <optional>
#include <tuple>

#include "TypedEntities/TimeStamp.h"
#include "json/Fields.h"

namespace PlayerState {

struct Boost {
    // World-clock second at which the running boost ends; absent when none runs.
    std::optional<::TypedEntities::TimeStamp> EndTime;
};

}  // namespace PlayerState

template <>
struct Platform::Json::Fields<PlayerState::Boost> {
    static constexpr auto List = std::make_tuple(Field("EndTime", &PlayerState::Boost::EndTime));
};
