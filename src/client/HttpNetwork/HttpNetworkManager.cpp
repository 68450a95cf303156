/*
 * Posts backend calls over HTTP and completes each request object with an answer or an error code.
 * Auth, Resolve and Test go out at once through Send, while saves go one at a time: those made
 * during a running save wait and are later sent as one group. Post records each request id until
 * its answer arrives, and Complete gives that answer to the whole group. When the manager is not
 * running, calls are refused through the same request objects. Stop refuses waiting saves, and
 * Dispose gives posted requests a limited time to finish.
 */
#include "HttpNetwork/HttpNetworkManager.h"

#include <algorithm>
#include <utility>

#include "engine/Application.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "net/CurlTransport.h"

namespace HttpNetwork {

namespace {

constexpr long TooLargeStatus = 413;

// Needs a current Application, because answers are delivered by polling the client each frame.
std::shared_ptr<Platform::Net::HttpClient> FramePolledClient() {
    auto& app = Platform::Engine::Application::Current();
    auto http = std::make_shared<Platform::Net::HttpClient>(std::make_unique<Platform::Net::CurlTransport>());
    http->PollEachFrame(app);
    return http;
}

}  // namespace

HttpNetworkManager::HttpNetworkManager(std::string address) : HttpNetworkManager(std::move(address), FramePolledClient()) {}

HttpNetworkManager::HttpNetworkManager(std::string address, std::shared_ptr<Platform::Net::HttpClient> http)
    : _address(std::move(address)), _http(std::move(http)) {
    // Tests the member, since the parameter has already been moved from.
    if (!_http) throw Platform::ArgumentNullError("http");
}

HttpNetworkManager::~HttpNetworkManager() {
    // Draining comes first so that requests can still finish normally; only the ids left after it
    // are cancelled. The callbacks capture this, so none may remain.
    Dispose();
    // The client may outlive this manager: nothing it delivers later may reach it.
    for (auto id : _posted) _http->Cancel(id);
}

std::shared_ptr<AuthRequest> HttpNetworkManager::Auth(AuthData authData) {
    return Send(std::make_shared<AuthRequest>(std::move(authData)));
}

std::shared_ptr<SaveRequest> HttpNetworkManager::Save(SaveRequestData saveData) {
    auto request = std::make_shared<SaveRequest>(std::move(saveData));
    if (!_isRunning) {
        Refuse({request});
    } else if (!_saveOnWire) {
        Post({request}, true);
    } else {
        // The newest save goes to the front because Post sends only the front request's body. If A
        // is on the wire and B then C are saved, the list is C, B: C is sent, and its answer
        // completes both.
        _waitingSave.insert(_waitingSave.begin(), request);
    }
    return request;
}

std::shared_ptr<ResolveConflictRequest> HttpNetworkManager::Resolve(const AuthData& authData, std::string resolution) {
    return Send(std::make_shared<ResolveConflictRequest>(
        ConflictRequestData{std::move(resolution), authData.DeviceId, authData.GpgsId, authData.GcId}));
}

std::shared_ptr<TestRequest> HttpNetworkManager::Test() { return Send(std::make_shared<TestRequest>(TestData{})); }

template <typename R>
std::shared_ptr<R> HttpNetworkManager::Send(std::shared_ptr<R> request) {
    if (_isRunning) Post({request}, false);
    else Refuse({request});
    return request;
}

// The group must not be empty. Its front request supplies the method, such as "/auth" after the
// address, and the body; the others only share the answer.
void HttpNetworkManager::Post(Group group, bool isSave) {
    const IRequest& sent = *group.front();
    Platform::Net::HttpRequest http;
    http.Url = _address;
    http.Url += '/';
    http.Url += sent.APIMethod();
    http.Headers = {{"Content-Type", "text/json"}, {"Encoding", "UTF-8"}};
    sent.Setup(http);
    if (isSave) _saveOnWire = true;
    // The id is known only after Post returns, so the callback reads it through this shared cell
    // to find its own entry in _posted.
    auto id = std::make_shared<Platform::Net::RequestId>(0);
    *id = _http->Post(std::move(http), [this, group = std::move(group), isSave, id](Platform::Net::HttpResponse answer) {
        std::erase(_posted, *id);
        // Cleared before the requests complete, so a save made while they do is not held back by
        // the one just answered.
        if (isSave) _saveOnWire = false;
        Complete(group, answer);
        if (isSave) SendWaitingSave();
    });
    _posted.push_back(*id);
}

void HttpNetworkManager::Complete(const Group& group, const Platform::Net::HttpResponse& answer) {
    // Tested before Failed() so that this status does not raise the network error event.
    if (answer.Error.empty() && answer.Status == TooLargeStatus) {
        // The backend read the request and refused its size: this call failed, the network did not.
        Platform::EngineLog::Warning("The backend refused a request as too large");
        for (const auto& request : group) request->SetError(ErrorCode::ServerError);
    } else if (answer.Failed()) {
        // Listeners hear of the network failure before the individual requests get their error.
        _networkError.Raise();
        for (const auto& request : group) request->SetError(ErrorCode::BadRequest);
    } else {
        for (const auto& request : group) request->Done(answer.Body);
    }
}

// The error is deferred so the caller holds the returned request before it fails. The lambda owns
// the group and does not capture this, so it does not depend on the manager's lifetime.
void HttpNetworkManager::Refuse(Group group) {
    _http->Defer([group = std::move(group)] {
        for (const auto& request : group) request->SetError(ErrorCode::BadRequest);
    });
}

void HttpNetworkManager::SendWaitingSave() {
    // The wire is checked again because a save may have been posted while the last answer was
    // handed out; its own answer brings control back here.
    if (_waitingSave.empty() || _saveOnWire) return;
    // The list is emptied before sending, so later saves start a new group.
    Group waiting = std::exchange(_waitingSave, {});
    if (_stopped) Refuse(std::move(waiting));
    else Post(std::move(waiting), true);
}

void HttpNetworkManager::Stop() {
    _isRunning = false;
    _stopped = true;
    // Only waiting saves are refused; requests already posted still get their answers.
    if (!_waitingSave.empty()) Refuse(std::exchange(_waitingSave, {}));
}

void HttpNetworkManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _isRunning = false;
    // Cleared before draining, so failures during shutdown no longer reach listeners.
    _networkError.Clear();
    // _stopped is left alone, so a waiting save can still be posted if the answer it waits for
    // arrives during the drain.
    if (!_posted.empty()) _http->Drain(Platform::TimeSpan::FromSeconds(DrainSeconds));
}

}  // namespace HttpNetwork
