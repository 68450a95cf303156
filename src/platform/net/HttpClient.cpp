/*
 * Matches finished exchanges to their callbacks by id. Post stores the callback and starts the
 * transport, and Poll runs deferred actions, collects what ended and hands it to Deliver. An entry
 * in _callbacks is what makes an exchange count as in flight, so erasing it is enough to silence
 * it.
 */
#include "net/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "engine/Application.h"
#include "engine/Guarded.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "time/SystemMonotonicClock.h"

namespace Platform::Net {

using Engine::Detail::Guarded;

HttpClient::HttpClient(std::unique_ptr<IHttpTransport> transport, std::shared_ptr<IMonotonicClock> clock)
    : _transport(std::move(transport)), _clock(std::move(clock)) {
    if (!_transport) throw ArgumentNullError("transport");
    if (!_clock) _clock = std::make_shared<SystemMonotonicClock>();
}

HttpClient::~HttpClient() {
    // The hook captures this, so it goes before anything else is torn down.
    _frameHook.Dispose();
    for (const auto& entry : _callbacks) _transport->Cancel(entry.first);
}

RequestId HttpClient::Post(HttpRequest request, Callback onDone) {
    const RequestId id = _nextId++;
    // Stored before Start, so a failed start still has an entry to deliver to or cancel. An empty
    // callback becomes a no-op, which keeps the exchange counted.
    _callbacks.emplace(id, onDone ? std::move(onDone) : Callback([](HttpResponse) {}));
    try {
        _transport->Start(id, std::move(request));
    } catch (const std::exception& error) {
        // Reported as a transport failure from the next poll, like every other outcome.
        HttpResponse failed;
        failed.Error = error.what();
        Defer([this, id, failed = std::move(failed)] { Deliver(id, failed); });
    }
    return id;
}

void HttpClient::Cancel(RequestId id) {
    if (_callbacks.erase(id) > 0) _transport->Cancel(id);
}

void HttpClient::Defer(std::function<void()> action) {
    if (!action) throw ArgumentNullError("action");
    _deferred.push_back(std::move(action));
}

void HttpClient::Poll() {
    if (!_deferred.empty()) {
        // Swapped out first, so an action that defers another adds it for the next poll, not to
        // the list being walked.
        auto deferred = std::exchange(_deferred, {});
        for (auto& action : deferred) Guarded(action);
    }
    if (_callbacks.empty()) return;
    _finished.clear();
    _transport->Perform(_finished);
    // Taken out first: a callback may post, cancel or poll again.
    auto finished = std::exchange(_finished, {});
    for (auto& exchange : finished) Guarded([&] { Deliver(exchange.Id, std::move(exchange.Response)); });
    finished.clear();
    // clear() kept the capacity, so handing the vector back spares the next poll an allocation.
    if (_finished.empty()) _finished = std::move(finished);
}

void HttpClient::Deliver(RequestId id, HttpResponse response) {
    auto found = _callbacks.find(id);
    if (found == _callbacks.end()) return;  // cancelled, also by an earlier callback of this poll
    // Moved out and erased before the call, since the callback may post and rehash the map, and a
    // throw must not leave the entry behind.
    Callback callback = std::move(found->second);
    _callbacks.erase(found);
    callback(std::move(response));
}

void HttpClient::Drain(TimeSpan limit) {
    const TimeSpan end = _clock->Elapsed() + limit;
    Poll();
    while (!_callbacks.empty()) {
        const TimeSpan left = end - _clock->Elapsed();
        if (left <= TimeSpan::Zero()) break;
        // With 250 ms left the wait is cut to 100 ms; with 0.4 ms left it truncates to 0 and is
        // raised to 1, so the loop does not spin.
        const auto wait = std::chrono::milliseconds(std::max<std::int64_t>(1, static_cast<std::int64_t>(left.TotalMilliseconds())));
        _transport->Wait(std::min(wait, std::chrono::milliseconds(100)));
        Poll();
    }
}

void HttpClient::PollEachFrame(Engine::Application& app) {
    _frameHook = app.AddPhaseHook(Engine::FramePhase::Polling, [this] { Poll(); });
}

}  // namespace Platform::Net
