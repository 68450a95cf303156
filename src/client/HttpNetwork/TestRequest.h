#pragma once

// TestRequest: "test", the signed-in player's id, to check the session.

#include <string_view>

#include "HttpNetwork/TestData.h"
#include "HttpNetwork/TestResponse.h"
#include "HttpNetwork/Request.h"

namespace HttpNetwork {

class TestRequest final : public Request<TestData, TestResponse> {
public:
    using Request::Request;
    std::string_view APIMethod() const override { return "test"; }
};

}  // namespace HttpNetwork
