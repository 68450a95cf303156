#pragma once

// AuthData: the body of "auth". DeviceId is the device's unique id; GpgsId the game-services
// player id (null when that sign-in failed); GcId and FbId are carried but the game never sets
// them.

#include <optional>
#include <string>
#include <tuple>

#include "json/Fields.h"

namespace HttpNetwork {

struct AuthData {
    std::string DeviceId;
    std::optional<std::string> GpgsId;
    std::optional<std::string> GcId;
    std::optional<std::string> FbId;
};

}  // namespace HttpNetwork

template <>
struct Platform::Json::Fields<HttpNetwork::AuthData> {
    using T = HttpNetwork::AuthData;
    static constexpr auto List = std::make_tuple(Field("device_id", &T::DeviceId), Field("gpgs_id", &T::GpgsId),
                                                 Field("gc_id", &T::GcId), Field("fb_id", &T::FbId));
};
