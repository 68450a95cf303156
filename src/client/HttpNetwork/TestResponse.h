#pragma once

// TestResponse: the answer of "test": the signed-in user's id.

#include <optional>
#include <string>
#include <tuple>

#include "HttpNetwork/BaseResponse.h"
#include "json/Fields.h"

namespace HttpNetwork {

struct TestResponse : BaseResponse {
    std::optional<std::string> UserId;
};

}  // namespace HttpNetwork

template <>
struct Platform::Json::Fields<HttpNetwork::TestResponse> {
    using T = HttpNetwork::TestResponse;
    static constexpr auto List =
        std::tuple_cat(Fields<HttpNetwork::BaseResponse>::List, std::make_tuple(Field("user_id", &T::UserId)));
};
