#pragma once

// AuthRequest: "auth", sign-in: returns the server's copy of the state and the user id.

#include <string_view>

#include "HttpNetwork/AuthData.h"
#include "HttpNetwork/AuthResponseData.h"
#include "HttpNetwork/Request.h"

namespace HttpNetwork {

class AuthRequest final : public Request<AuthData, AuthResponseData> {
public:
    using Request::Request;
    std::string_view APIMethod() const override { return "auth"; }
};

}  // namespace HttpNetwork
