#pragma once

// What one HTTP exchange sends and what it brings back.

#include <string>
#include <utility>
#include <vector>

namespace Platform::Net {

struct HttpRequest {
    std::string Url;
    // Sent in this order, each as "Name: value".
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
};

struct HttpResponse {
    // The HTTP status; 0 when no answer arrived.
    long Status = 0;
    // The whole answer body, decoded when it came compressed.
    std::string Body;
    // Why the exchange failed in transport (no connection, time-out, answer too large, ...);
    // empty when an answer arrived.
    std::string Error;

    // A transport failure or a status outside 2xx.
    bool Failed() const { return !Error.empty() || Status < 200 || Status > 299; }
};

}  // namespace Platform::Net
