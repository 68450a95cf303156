/*
 * Answers a small JSON protocol over a local HTTP server and keeps users, sessions and saves in an
 * IBackendStorage. A POST goes from Serve through Handle, which lets "auth" in freely and resolves
 * the session cookie to a user for everything else; a GET goes to Page. Storage is used only under
 * _storing, from request handling and from the sweeper thread that runs while Listen does. Bodies
 * are parsed before that lock is taken. Failures inside Handle become refusals in the JSON body,
 * not HTTP statuses.
 */
#include "BackendServer.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <exception>
#include <iostream>
#include <string_view>
#include <thread>
#include <utility>

#include "Credentials.h"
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
    // The buffer caps a request at 64 bytes; the callers here ask for 8 and 32.
    std::array<unsigned char, 64> buffer{};
    std::size_t filled = 0;
    while (filled < bytes) {
        // getrandom may deliver fewer bytes than asked for or be interrupted by a signal, so the
        // loop continues from what is already filled.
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
        // The high half comes first: byte 0x3A becomes "3a", so the text is twice as long as the
        // byte count.
        text += digits[buffer[i] >> 4];
        text += digits[buffer[i] & 15];
    }
    return text;
}

// Limits for a request body, and for a state text inside one.
Platform::Json::ReadOptions BodyLimits() {
    Platform::Json::ReadOptions limits;
    limits.MaxTextBytes = BackendServer::MaxRequestBytes;
    // This applies to each string by itself, so a body within MaxTextBytes is still refused if one
    // of its strings is longer than a state may be.
    limits.MaxStringBytes = BackendServer::MaxStateBytes;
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
    // For "a=1; session=X" the first round takes "a=1" and skips it; the second drops the leading
    // space and matches the name.
    while (!header.empty()) {
        const std::size_t end = header.find(';');
        std::string_view pair = header.substr(0, end);
        // The rest is cut off before the pair is examined, so each `continue` moves forward.
        // Without a further ';' the header becomes empty and the loop ends.
        header = end == std::string_view::npos ? std::string_view() : header.substr(end + 1);
        while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || pair.substr(0, equals) != CookieName) continue;
        std::string_view value = pair.substr(equals + 1);
        // The first cookie with this name decides: if it is malformed, later ones are not tried. A
        // token of 32 bytes must have 64 digits, lower-case only, as RandomHex writes them.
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

void LogToStandardError(std::string_view line) { std::cerr << "brindlemoor-backend: " << line << std::endl; }

// Replaces whatever body limit the settings carry, keeping the HTTP layer and the JSON reader at
// the same maximum.
HttpLimits HttpLimitsOf(HttpLimits limits) {
    limits.MaxBodyBytes = BackendServer::MaxRequestBytes;
    return limits;
}

}  // namespace

BackendServer::BackendServer(std::shared_ptr<IBackendStorage> storage, std::function<std::int64_t()> now,
                             BackendSettings settings)
    : _storage(std::move(storage)), _now(now ? std::move(now) : std::function<std::int64_t()>(SystemNow)),
      _settings(std::move(settings)) {
    if (!_storage) throw Platform::ArgumentNullError("storage");
    // Must come before the HTTP server is built, which is handed this logger.
    if (!_settings.Log) _settings.Log = LogToStandardError;
    _http = std::make_unique<LoopbackHttpServer>(HttpLimitsOf(_settings.Http),
                                                 std::vector<std::string>{"/auth", "/save", "/resolve", "/test"},
                                                 [this](const HttpCall& call) { return Serve(call); }, _settings.Log,
                                                 std::vector<std::string>{"/privacy", "/terms"});
    // Clears expired sessions before the first request. Unlike in SweepEvery, a storage error here
    // leaves the constructor.
    Sweep();
}

BackendServer::~BackendServer() { Stop(); }

int BackendServer::Bind(int port) { return _http->Bind(port); }

// The sweeper lives exactly as long as this call: it starts before the HTTP loop and is joined
// after it. Resetting the flag first lets a later Listen sweep again.
void BackendServer::Listen() {
    {
        std::lock_guard lock(_sweeping);
        _sweepEnd = false;
    }
    std::thread sweeper([this] { SweepEvery(); });
    _http->Listen();
    {
        std::lock_guard lock(_sweeping);
        // Set under the mutex the sweeper waits with, so the wake-up cannot fall between its check
        // of the flag and its sleep.
        _sweepEnd = true;
    }
    _sweepWake.notify_all();
    sweeper.join();
}

void BackendServer::Stop() { _http->Stop(); }

bool BackendServer::IsRunning() const { return _http->IsRunning(); }

void BackendServer::Sweep() {
    std::lock_guard lock(_storing);
    // The same cutoff that Handle gives to UseSession, so sweeping and session lookup agree on
    // what has expired.
    _storage->DropSessionsBefore(_now() - SessionSeconds);
}

void BackendServer::SweepEvery() {
    std::unique_lock lock(_sweeping);
    // wait_for returns false when the interval passes with the flag unset, which means another
    // sweep, and true once the end is requested. The first sweep here therefore comes a full
    // interval after the start.
    while (!_sweepWake.wait_for(lock, _settings.SweepInterval, [this] { return _sweepEnd; })) {
        // Released during the storage work so that Listen can set the flag meanwhile; it must be
        // held again before the next wait.
        lock.unlock();
        try {
            Sweep();
        } catch (const std::exception& error) {
            // An exception leaving the thread function would terminate the process, so a failed
            // sweep is logged and tried again at the next interval.
            _settings.Log(std::string("sweeping sessions: ") + error.what());
        }
        lock.lock();
    }
}

HttpAnswer BackendServer::Serve(const HttpCall& call) {
    if (call.Method == "GET") return Page(call.Path);
    // Drops the leading slash, turning "/save" into "save", so the path must not be empty.
    Reply reply = Handle(call.Path.substr(1), call.Body, SessionCookie(call.Cookie));
    HttpAnswer answer;
    answer.Body = std::move(reply.Body);
    answer.Headers.emplace_back("Content-Type", "application/json");
    // Only a successful Auth fills in a token; other replies leave the client's cookie as it is.
    if (reply.SessionToken) {
        std::string cookie = CookieName;
        cookie += '=';
        cookie += *reply.SessionToken;
        cookie += "; Path=/; HttpOnly; SameSite=Strict";
        answer.Headers.emplace_back("Set-Cookie", std::move(cookie));
    }
    return answer;
}

// "/privacy" is read from "Legal/privacy.html". No resources, no such text and a failed load all
// end as 404; only the failed load is logged.
HttpAnswer BackendServer::Page(const std::string& path) const {
    HttpAnswer answer;
    std::optional<std::string> page;
    if (_settings.Resources) {
        try {
            page = _settings.Resources->LoadText("Legal" + path + ".html");
        } catch (const std::exception& error) {
            _settings.Log(path + ": " + error.what());
        }
    }
    if (!page) {
        answer.Status = 404;
        return answer;
    }
    answer.Body = std::move(*page);
    answer.Headers.emplace_back("Content-Type", "text/html; charset=utf-8");
    // Static text: nothing on it may run or load anything.
    answer.Headers.emplace_back("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'");
    answer.Headers.emplace_back("X-Content-Type-Options", "nosniff");
    return answer;
}

BackendServer::Reply BackendServer::Handle(const std::string& method, const std::string& body,
                                           const std::optional<std::string>& session) {
    try {
        if (method == "auth") return Auth(body);
        std::optional<StoredUser> user;
        if (session) {
            // Storage knows sessions by the hash of their token, so the cookie is hashed the same
            // way as in Auth before the lookup.
            const std::string hash = CredentialHash(*session);
            std::lock_guard lock(_storing);
            const std::int64_t now = _now();
            user = _storage->UseSession(hash, now, now - SessionSeconds);
        }
        // A missing, malformed, unknown or expired session gets the same answer.
        if (!user) return {Refusal(ErrorCode::NotAuthenticated), std::nullopt};
        if (method == "save") return Save(*user, body);
        if (method == "resolve") return Resolve(*user, body);
        // Any remaining name lands here, so a path added to the constructor's list needs its own
        // branch above.
        return Test(*user, body);
    } catch (const Platform::FormatError&) {
        // Input that does not parse is the client's doing and is refused without a log line; other
        // exceptions are logged.
        return {Refusal(ErrorCode::ServerError), std::nullopt};
    } catch (const std::exception& error) {
        _settings.Log("/" + method + ": " + error.what());
        return {Refusal(ErrorCode::ServerError), std::nullopt};
    } catch (...) {
        _settings.Log("/" + method + ": an unknown exception");
        return {Refusal(ErrorCode::ServerError), std::nullopt};
    }
}

BackendServer::Reply BackendServer::Auth(const std::string& body) {
    const auto data = Platform::Json::ReadText<HttpNetwork::AuthData>(body, BodyLimits());
    if (data.DeviceId.empty() || data.DeviceId.size() > MaxDeviceIdLength) return {Refusal(ErrorCode::ServerError), std::nullopt};
    // Hashes and random values are prepared before the lock, keeping the time other requests wait
    // for storage short.
    const std::string deviceHash = CredentialHash(data.DeviceId);
    const std::string newUserId = RandomHex(UserIdBytes);
    std::string token = RandomHex(TokenBytes);
    const std::string tokenHash = CredentialHash(token);

    HttpNetwork::AuthResponseData answer;
    StoredUser user;
    {
        // One lock spans all three calls, so no other request can change the user, sessions or
        // save between them.
        std::lock_guard lock(_storing);
        const std::int64_t now = _now();
        user = _storage->FindOrCreateUser(deviceHash, data.GpgsId, newUserId, now);
        _storage->AddSession(tokenHash, user.Id, now, MaxSessionsPerUser);
        if (auto save = _storage->LoadSave(user.Id)) answer.State = std::move(save->State);
    }
    answer.Role = "player";
    // Taken from the stored user rather than newUserId, which is only a candidate in case the
    // device is not known yet.
    answer.UserId = user.UserId;
    // The plain token leaves only in this reply; storage received its hash.
    return {Answer(answer), std::move(token)};
}

BackendServer::Reply BackendServer::Save(const StoredUser& user, const std::string& body) {
    const auto data = Platform::Json::ReadText<HttpNetwork::SaveRequestData>(body, BodyLimits());
    // A state is JSON text inside a JSON string, so it is parsed a second time. "[]" is refused
    // here, while broken text throws and is refused by Handle. An absent state passes.
    if (data.State && !Platform::Json::Parse(*data.State, BodyLimits()).is_object())
        return {Refusal(ErrorCode::ServerError), std::nullopt};
    if (data.SmallState && data.SmallState->size() > MaxSmallStateBytes) return {Refusal(ErrorCode::ServerError), std::nullopt};
    std::lock_guard lock(_storing);
    _storage->StoreSave(user.Id, data.State, data.SmallState, _now());
    return {Answer(HttpNetwork::SaveResponse{}), std::nullopt};
}

BackendServer::Reply BackendServer::Resolve(const StoredUser& user, const std::string& body) {
    // The result is dropped: reading only rejects a malformed body. The client's data does not
    // influence the outcome, because the stored save is what gets returned.
    Platform::Json::ReadText<HttpNetwork::ConflictRequestData>(body, BodyLimits());
    HttpNetwork::ConflictResponseData answer;
    {
        std::lock_guard lock(_storing);
        if (auto save = _storage->LoadSave(user.Id)) answer.State = std::move(save->State);
    }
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
