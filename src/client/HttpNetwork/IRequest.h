#pragma once

// IRequest: one backend call as the client sends and completes it. Setup puts the JSON body into
// the HTTP request; Done completes the call from the answer body; SetError completes it with an
// error. A request completes once: later Done and SetError calls change nothing.

#include <string>
#include <string_view>

#include "HttpNetwork/ErrorCode.h"
#include "net/HttpMessage.h"

namespace HttpNetwork {

class IRequest {
public:
    virtual ~IRequest() = default;

    // The method name appended to the base address ("auth", "save", ...).
    virtual std::string_view APIMethod() const = 0;
    virtual void Setup(Platform::Net::HttpRequest& request) const = 0;
    virtual void Done(std::string_view body) = 0;
    virtual void SetError(ErrorCode code) = 0;
    // The request body's JSON text.
    virtual std::string GetJson() const = 0;
    // True until the request completes.
    virtual bool KeepWaiting() const = 0;
};

}  // namespace HttpNetwork
