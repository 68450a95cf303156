#pragma once

// SaveResponse: the answer of "save", the error flag and code only.

#include <tuple>

#include "HttpNetwork/BaseResponse.h"
#include "json/Fields.h"

namespace HttpNetwork {

struct SaveResponse : BaseResponse {};

}  // namespace HttpNetwork

template <>
struct Platform::Json::Fields<HttpNetwork::SaveResponse> {
    static constexpr auto List = Fields<HttpNetwork::BaseResponse>::List;
};
