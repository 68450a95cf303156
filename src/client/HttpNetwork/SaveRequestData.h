#pragma once

// SaveRequestData: the body of "save": the whole state's JSON text and its small state's JSON
// text, each sent as a JSON string (not as a nested object). Both null is the debug reset.

#include <optional>
#include <string>
#include <tuple>

#include "json/Fields.h"

namespace HttpNetwork {

struct SaveRequestData {
    std::optional<std::string> State;
    std::optional<std::string> SmallState;
};

}  // namespace HttpNetwork

template <>
struct Platform::Json::Fields<HttpNetwork::SaveRequestData> {
    using T = HttpNetwork::SaveRequestData;
    static constexpr auto List = std::make_tuple(Field("state", &T::State), Field("small_state", &T::SmallState));
};
