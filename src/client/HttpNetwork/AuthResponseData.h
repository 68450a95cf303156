#pragma once

// AuthResponseData: the answer of "auth". State is the server's copy of the save state as JSON
// text (null, empty or "null" when it has none); UserId the player's id on the backend. Conflict
// (two small-state texts) and Role are carried, not used.

#include <optional>
#include <string>
#include <tuple>

#include "HttpNetwork/BaseResponse.h"
#include "json/Fields.h"

namespace HttpNetwork {

struct AuthConflictData {
    std::optional<std::string> SmallStateA;
    std::optional<std::string> SmallStateB;
};

struct AuthResponseData : BaseResponse {
    std::optional<std::string> State;
    std::optional<AuthConflictData> Conflict;
    std::optional<std::string> Role;
    std::optional<std::string> UserId;
};

}  // namespace HttpNetwork

template <>
struct Platform::Json::Fields<HttpNetwork::AuthConflictData> {
    using T = HttpNetwork::AuthConflictData;
    static constexpr auto List = std::make_tuple(Field("a", &T::SmallStateA), Field("b", &T::SmallStateB));
};

template <>
struct Platform::Json::Fields<HttpNetwork::AuthResponseData> {
    using T = HttpNetwork::AuthResponseData;
    static constexpr auto List =
        std::tuple_cat(Fields<HttpNetwork::BaseResponse>::List,
                       std::make_tuple(Field("state", &T::State), Field("conflict", &T::Conflict),
                                       Field("role", &T::Role), Field("user_id", &T::UserId)));
};
