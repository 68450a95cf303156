#pragma once

// IHttpTransport: the seam under HttpClient. The transport carries exchanges; the client keeps
// the callbacks and decides when they run. CurlTransport is the real one, FakeHttpTransport the
// one most tests use. Every call comes from the main thread and none may block except Wait.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/HttpMessage.h"

namespace Platform::Net {

using RequestId = std::uint64_t;

struct FinishedExchange {
    RequestId Id = 0;
    HttpResponse Response;
};

class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;

    // Begins a POST of `request`; its end is reported by a later Perform.
    virtual void Start(RequestId id, HttpRequest request) = 0;
    // Drops an exchange that has not been reported; an unknown id does nothing.
    virtual void Cancel(RequestId id) = 0;
    // Moves every exchange on without blocking and appends those that ended to `finished`.
    virtual void Perform(std::vector<FinishedExchange>& finished) = 0;
    // Blocks until some exchange can move on or `timeout` has passed.
    virtual void Wait(std::chrono::milliseconds timeout) = 0;
    // Exchanges started and not yet reported or cancelled.
    virtual std::size_t Running() const = 0;
};

}  // namespace Platform::Net
