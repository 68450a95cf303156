#pragma once

// HttpClient: asynchronous HTTP POST for the game, on the main thread.
//
//     auto http = std::make_shared<HttpClient>(std::make_unique<CurlTransport>());
//     http->PollEachFrame(app);        // Poll() runs in the frame's polling phase
//     http->Post({url, headers, body}, [](HttpResponse answer) { ... });
//
// Post only starts the exchange: its callback never runs inside Post, only from Poll(), which
// moves every exchange on without blocking and calls the callbacks of those that ended, in the
// order they ended. Several exchanges may be in flight at once. A cancelled exchange, and every
// exchange of a destroyed client, never calls back. An exception leaving a callback is written
// to the engine log and the next callback still runs.
//
// Drain(limit) is for the end of the game: it blocks, polling, until nothing is in flight or
// `limit` has passed, so that the last save can still arrive.

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "net/HttpMessage.h"
#include "net/IHttpTransport.h"
#include "rx/Subscription.h"
#include "time/IMonotonicClock.h"
#include "time/TimeSpan.h"

namespace Platform::Engine {
class Application;
}

namespace Platform::Net {

class HttpClient final {
public:
    using Callback = std::function<void(HttpResponse)>;

    // Throws ArgumentNullError for an empty transport. Drain measures time on `clock` (the
    // system's monotonic clock when empty).
    explicit HttpClient(std::unique_ptr<IHttpTransport> transport, std::shared_ptr<IMonotonicClock> clock = nullptr);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    // Cancels every exchange in flight; none of them calls back.
    ~HttpClient();

    // Starts a POST; `onDone` (may be empty) gets the answer from a later Poll(). A transport
    // that cannot start the exchange makes it a transport failure, reported the same way.
    RequestId Post(HttpRequest request, Callback onDone);
    // The exchange's callback will not run; an unknown or finished id does nothing.
    void Cancel(RequestId id);
    // Runs `action` at the start of the next Poll(), for answers a caller makes up itself (a request
    // it refuses still completes from the poll, as every other one does).
    void Defer(std::function<void()> action);

    // Delivers what has ended since the last poll; cheap when nothing is in flight.
    void Poll();
    // Blocks until nothing is in flight or `limit` has passed, polling as exchanges move on.
    void Drain(TimeSpan limit);
    std::size_t InFlight() const { return _callbacks.size(); }

    // Runs Poll() in the polling phase of every frame of `app` while this client lives.
    void PollEachFrame(Engine::Application& app);

private:
    // Runs and forgets the exchange's callback, unless it was cancelled.
    void Deliver(RequestId id, HttpResponse response);

    std::unique_ptr<IHttpTransport> _transport;
    std::shared_ptr<IMonotonicClock> _clock;
    std::unordered_map<RequestId, Callback> _callbacks;
    std::vector<std::function<void()>> _deferred;
    std::vector<FinishedExchange> _finished;  // one poll's ends; keeps its capacity
    RequestId _nextId = 1;
    Rx::Subscription _frameHook;
};

}  // namespace Platform::Net
