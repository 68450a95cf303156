#pragma once

// ConflictRequestData: the body of "resolve": the caller's resolution and the ids of an AuthData
// (no "fb_id").

#include <optional>
#include <string>
#include <tuple>

#include "json/Fields.h"

namespace HttpNetwork {

struct ConflictRequestData {
    std::optional<std::string> Resolution;
    std::string DeviceId;
    std::optional<std::string> GpgsId;
    std::optional<std::string> GcId;
};

}  // namespace HttpNetwork

template <>
struct Platform::Json::Fields<HttpNetwork::ConflictRequestData> {
    using T = HttpNetwork::ConflictRequestData;
    static constexpr auto List = std::make_tuple(Field("resolution", &T::Resolution), Field("device_id", &T::DeviceId),
                                                 Field("gpgs_id", &T::GpgsId), Field("gc_id", &T::GcId));
};
