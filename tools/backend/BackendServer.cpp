#include "BackendServer.h"

#include <httplib.h>
#include <sys/random.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <string_view>
#include <thread>
#include <utility>

#include "HttpNetwork/AuthData.h"
#include "HttpNetwork/AuthResponseData.h"
#include "HttpNetwork/ConflictRequestData.h"
#include "HttpNetwork/ConflictResponseData.h"
#include "HttpNetwork/ErrorCode.h"
#include "HttpNetwork/SaveRequestData.h"
#include "HttpNetwork/SaveResponse.h"
#include "HttpNetwork/TestData.h"
#include "HttpNetwork/TestResponse.h"
#include "errors/Error.h"
#include "json/Json.h"

namespace Backend {

namespace {

using HttpNetwork::ErrorCode;

constexpr const char* CookieName = "session";
constexpr std::size_t TokenBytes = 32;
constexpr std::size_t UserIdBytes = 8;

// `bytes` bytes of the system's random source in lower-case hex.
std::string RandomHex(std::size_t bytes) {
    std::array<unsigned char, 64> buffer{};
    std::size_t filled = 0;
    while (filled < bytes) {
        const ssize_t got = ::getrandom(buffer.data() + filled, bytes - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw Platform::Error("No random bytes for a session");
        }
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes * 2);
    for (std::size_t i = 0; i < bytes; ++i) {
        text += digits[buffer[i] >> 4];
        text += digits[buffer[i] & 15];
    }
    return text;
}

Platform::Json::ReadOptions BodyLimits() {
    Platform::Json::ReadOptions limits;
    limits.MaxTextBytes = BackendServer::MaxBodyBytes;
    limits.MaxStringBytes = BackendServer::MaxBodyBytes;
    return limits;
}

template <typename T>
std::string Answer(const T& answer) {
    return Platform::Json::WriteText(answer);
}

std::string Refusal(ErrorCode code) {
    HttpNetwork::BaseResponse answer;
    answer.Error = true;
    answer.ErrorCode = static_cast<std::int32_t>(code);
    return Answer(answer);
}

// The value of the "session" cookie in a Cookie header, when it looks like one of ours.
std::optional<std::string> SessionCookie(std::string_view header) {
    while (!header.empty()) {
        const std::size_t end = header.find(';');
        std::string_view pair = header.substr(0, end);
        header = end == std::string_view::npos ? std::string_view() : header.substr(end + 1);
        while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || pair.substr(0, equals) != CookieName) continue;
        std::string_view value = pair.substr(equals + 1);
        if (value.size() != TokenBytes * 2) return std::nullopt;
        for (char c : value) {
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
        }
        return std::string(value);
    }
    return std::nullopt;
}

std::int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

BackendServer::BackendServer(std::shared_ptr<IBackendStorage> storage, std::function<std::int64_t()> now)
    : _storage(std::move(storage)), _now(now ? std::move(now) : std::function<std::int64_t()>(SystemNow)),
      _server(std::make_unique<httplib::Server>()) {
    if (!_storage) throw Platform::ArgumentNullError("storage");
    _server->set_payload_max_length(MaxBodyBytes);
    for (const char* method : {"auth", "save", "resolve", "test"}) {
        std::string path = "/";
        path += method;
        _server->Post(path, [this, method](const httplib::Request& request, httplib::Response& response) {
            Reply reply = Handle(method, request.body, SessionCookie(request.get_header_value("Cookie")));
            if (reply.SessionToken) {
                std::string cookie = CookieName;
                cookie += '=';
                cookie += *reply.SessionToken;
                cookie += "; Path=/; HttpOnly; SameSite=Strict";
                response.set_header("Set-Cookie", cookie);
            }
            response.set_content(reply.Body, "application/json");
        });
    }
}

BackendServer::~BackendServer() { Stop(); }

int BackendServer::Bind(int port) {
    const bool bound = port == 0 ? (port = _server->bind_to_any_port("127.0.0.1")) > 0 : _server->bind_to_port("127.0.0.1", port);
    if (!bound) throw Platform::Error("Cannot listen on 127.0.0.1:" + std::to_string(port));
    return port;
}

void BackendServer::Listen() {
    _listening = true;
    if (!_stopRequested) _server->listen_after_bind();
    _listening = false;
}

void BackendServer::Stop() {
    _stopRequested = true;
    // The server ignores a stop until it runs: wait for a Listen that has begun to get there.
    // (Each side sets its flag before reading the other's, so one of them sees the other.)
    while (_listening && !_server->is_running()) std::this_thread::yield();
    _server->stop();
}

bool BackendServer::IsRunning() const { return _server->is_running(); }

BackendServer::Reply BackendServer::Handle(const std::string& method, const std::string& body,
                                           const std::optional<std::string>& session) {
    std::lock_guard lock(_handling);
    try {
        if (method == "auth") return Auth(body);
        std::optional<StoredUser> user;
        if (session) {
            const std::int64_t now = _now();
            user = _storage->UseSession(*session, now, now - SessionSeconds);
        }
        if (!user) return {Refusal(ErrorCode::NotAuthenticated), std::nullopt};
        if (method == "save") return Save(*user, body);
        if (method == "resolve") return Resolve(*user, body);
        return Test(*user, body);
    } catch (const Platform::FormatError&) {
        return {Refusal(ErrorCode::ServerError), std::nullopt};
    }
}

BackendServer::Reply BackendServer::Auth(const std::string& body) {
    const auto data = Platform::Json::ReadText<HttpNetwork::AuthData>(body, BodyLimits());
    if (data.DeviceId.empty() || data.DeviceId.size() > MaxDeviceIdLength) return {Refusal(ErrorCode::ServerError), std::nullopt};
    const std::int64_t now = _now();
    _storage->DropSessionsBefore(now - SessionSeconds);
    const StoredUser user = _storage->FindOrCreateUser(data.DeviceId, data.GpgsId, RandomHex(UserIdBytes), now);
    std::string token = RandomHex(TokenBytes);
    _storage->AddSession(token, user.Id, now);

    HttpNetwork::AuthResponseData answer;
    if (auto save = _storage->LoadSave(user.Id)) answer.State = std::move(save->State);
    answer.Role = "player";
    answer.UserId = user.UserId;
    return {Answer(answer), std::move(token)};
}

BackendServer::Reply BackendServer::Save(const StoredUser& user, const std::string& body) {
    const auto data = Platform::Json::ReadText<HttpNetwork::SaveRequestData>(body, BodyLimits());
    if (data.State && !Platform::Json::Parse(*data.State, BodyLimits()).is_object())
        return {Refusal(ErrorCode::ServerError), std::nullopt};
    _storage->StoreSave(user.Id, data.State, data.SmallState, _now());
    return {Answer(HttpNetwork::SaveResponse{}), std::nullopt};
}

BackendServer::Reply BackendServer::Resolve(const StoredUser& user, const std::string& body) {
    Platform::Json::ReadText<HttpNetwork::ConflictRequestData>(body, BodyLimits());
    HttpNetwork::ConflictResponseData answer;
    if (auto save = _storage->LoadSave(user.Id)) answer.State = std::move(save->State);
    answer.UserId = user.UserId;
    return {Answer(answer), std::nullopt};
}

BackendServer::Reply BackendServer::Test(const StoredUser& user, const std::string& body) {
    Platform::Json::ReadText<HttpNetwork::TestData>(body, BodyLimits());
    HttpNetwork::TestResponse answer;
    answer.UserId = user.UserId;
    return {Answer(answer), std::nullopt};
}

}  // namespace Backend
