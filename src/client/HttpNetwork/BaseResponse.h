#pragma once

// BaseResponse: what every backend answer carries. ErrorCode means something only when Error is
// true.

#include <cstdint>
#include <tuple>

#include "json/Fields.h"

namespace HttpNetwork {

struct BaseResponse {
    bool Error = false;
    std::int32_t ErrorCode = 0;
};

}  // namespace HttpNetwork

template <>
struct Platform::Json::Fields<HttpNetwork::BaseResponse> {
    static constexpr auto List = std::make_tuple(Field("error", &HttpNetwork::BaseResponse::Error),
                                                 Field("error_code", &HttpNetwork::BaseResponse::ErrorCode));
};
