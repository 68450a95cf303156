#pragma once

// SaveRequest: "save", stores the state for the signed-in player.

#include <string_view>

#include "HttpNetwork/SaveRequestData.h"
#include "HttpNetwork/SaveResponse.h"
#include "HttpNetwork/Request.h"

namespace HttpNetwork {

class SaveRequest final : public Request<SaveRequestData, SaveResponse> {
public:
    using Request::Request;
    std::string_view APIMethod() const override { return "save"; }
};

}  // namespace HttpNetwork
