#pragma once

// ResolveConflictRequest: "resolve", picks a state when the server reports a conflict.

#include <string_view>

#include "HttpNetwork/ConflictRequestData.h"
#include "HttpNetwork/ConflictResponseData.h"
#include "HttpNetwork/Request.h"

namespace HttpNetwork {

class ResolveConflictRequest final : public Request<ConflictRequestData, ConflictResponseData> {
public:
    using Request::Request;
    std::string_view APIMethod() const override { return "resolve"; }
};

}  // namespace HttpNetwork
