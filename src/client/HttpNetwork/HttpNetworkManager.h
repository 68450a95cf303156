#pragma once

// HttpNetworkManager: the client of the game's backend. Each call is one POST of a JSON body to
// the base address + "/" + the method name (plain concatenation: a base address ending in "/"
// gives a double slash), with "Content-Type: text/json" and "Encoding: UTF-8"; the HTTP client
// offers the compressed encodings it decodes. Calls return their request at once; it completes
// from the HTTP client's poll, in the frame's polling phase:
// - the exchange failed in transport (no connection, time-out, a status outside 2xx): NetworkError
//   is raised first, then the request ends with BadRequest;
// - the backend answered 413 (the body is over its request cap: a save too large for it): the
//   request ends with ServerError, like any refusal the backend sends, and NetworkError is not
//   raised, since a restart would not mend it;
// - otherwise the request completes from the answer body (Request.h).
//
// Saves go out one at a time, in the order they were made: while one is on the wire, a newer save
// waits, and a still newer one takes its place; a save replaced that way completes with the
// outcome of the one that replaced it, which carries a newer state. Other calls go out at once.
//
// Stop() (the network-error handler) ends sending for good: requests on the wire still complete,
// a waiting save and every later request complete with BadRequest on the next poll, without
// NetworkError. Dispose() removes every NetworkError subscriber, stops accepting requests, and
// waits up to 3 s for the requests on the wire and the waiting save, so that the last save of a
// quitting game arrives; whatever is still open then never completes.

#include <memory>
#include <string>
#include <vector>

#include "HttpNetwork/AuthData.h"
#include "HttpNetwork/AuthRequest.h"
#include "HttpNetwork/ResolveConflictRequest.h"
#include "HttpNetwork/SaveRequest.h"
#include "HttpNetwork/TestRequest.h"
#include "net/HttpClient.h"
#include "rx/Event.h"
#include "rx/IDisposable.h"

namespace HttpNetwork {

class HttpNetworkManager final : public Platform::Rx::IDisposable {
public:
    static constexpr double DrainSeconds = 3;

    // Over libcurl, polled in every frame of the current application. Throws
    // InvalidOperationError when no application runs.
    explicit HttpNetworkManager(std::string address);
    // Over `http`, which its owner polls. Throws ArgumentNullError for an empty client.
    HttpNetworkManager(std::string address, std::shared_ptr<Platform::Net::HttpClient> http);
    HttpNetworkManager(const HttpNetworkManager&) = delete;
    HttpNetworkManager& operator=(const HttpNetworkManager&) = delete;
    // Disposes; requests still open afterwards never complete.
    ~HttpNetworkManager() override;

    Platform::Rx::Event<>& NetworkError() { return _networkError; }
    bool IsRunning() const { return _isRunning; }

    std::shared_ptr<AuthRequest> Auth(AuthData authData);
    std::shared_ptr<SaveRequest> Save(SaveRequestData saveData);
    // Sends the resolution with the DeviceId, GpgsId and GcId of `authData`.
    std::shared_ptr<ResolveConflictRequest> Resolve(const AuthData& authData, std::string resolution);
    std::shared_ptr<TestRequest> Test();

    void Stop();
    void Dispose() override;

private:
    // A request on the wire and those that take its outcome (saves it replaced), first the sent one.
    using Group = std::vector<std::shared_ptr<IRequest>>;

    template <typename R>
    std::shared_ptr<R> Send(std::shared_ptr<R> request);
    void Post(Group group, bool isSave);
    void Complete(const Group& group, const Platform::Net::HttpResponse& answer);
    void Refuse(Group group);
    void SendWaitingSave();

    std::string _address;
    std::shared_ptr<Platform::Net::HttpClient> _http;
    Platform::Rx::Event<> _networkError{"NetworkError"};
    bool _isRunning = true;
    bool _stopped = false;
    bool _disposed = false;
    bool _saveOnWire = false;
    Group _waitingSave;  // the newest save first, then the saves it replaced
    std::vector<Platform::Net::RequestId> _posted;
};

}  // namespace HttpNetwork
