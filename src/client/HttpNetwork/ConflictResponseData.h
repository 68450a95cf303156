#pragma once

// ConflictResponseData: the answer of "resolve": the chosen state's JSON text and the user id.

#include <optional>
#include <string>
#include <tuple>

#include "HttpNetwork/BaseResponse.h"
#include "json/Fields.h"

namespace HttpNetwork {

struct ConflictResponseData : BaseResponse {
    std::optional<std::string> State;
    std::optional<std::string> UserId;
};

}  // namespace HttpNetwork

template <>
struct Platform::Json::Fields<HttpNetwork::ConflictResponseData> {
    using T = HttpNetwork::ConflictResponseData;
    static constexpr auto List = std::tuple_cat(Fields<HttpNetwork::BaseResponse>::List,
                                                std::make_tuple(Field("state", &T::State), Field("user_id", &T::UserId)));
};
