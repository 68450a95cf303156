#pragma once

// ErrorCode: the outcome codes of backend calls. The backend sends any number in "error_code";
// the client itself sets BadRequest (the exchange failed in transport) and BrokenData (the answer
// could not be read).

#include <cstdint>

namespace HttpNetwork {

enum class ErrorCode : std::int32_t {
    ServerError = -42,
    BadRequest = -1,
    NoError = 0,
    NotAuthenticated = 1,
    BrokenData = 2,
};

}  // namespace HttpNetwork
