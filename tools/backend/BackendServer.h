#pragma once

// BackendServer: the game's backend on the loopback interface (127.0.0.1 only), speaking the
// protocol of the game's HttpNetworkManager: POST /auth, /save, /resolve and /test with JSON
// bodies, every answer {"error": bool, "error_code": int, ...} with status 200.
//
// - "auth": the user of "device_id" (non-empty, at most 256 characters), made when new with a
//   random 16-hex-digit user id. The other ids are kept but never trusted, since nothing proves
//   them. A new session (32 random bytes in hex) is set as the cookie "session" (HttpOnly,
//   SameSite=Strict). Answer: "state" (the stored text, or null), "conflict" null, "role"
//   "player", "user_id".
// - "save": needs a valid session, else error 1; "state" and "small_state" are strings or null,
//   and a "state" string must be a JSON object. The save replaces the stored one.
// - "resolve": needs a valid session; answers the stored state and the user id (there are
//   never conflicts to resolve).
// - "test": needs a valid session; answers the user id.
// - GET /privacy and GET /terms: the pages "Legal/privacy.html" and "Legal/terms.html" of the
//   game's resources folder (BackendSettings::Resources), as HTML; 404 when there is no folder
//   or no such file. The settings dialog's links point here.
// A body that cannot be read is error -42, and so is a call the storage failed (its text goes to
// the log, never into the answer); other paths are 404; what LoopbackHttpServer refuses (slow,
// oversized or from elsewhere than this machine) never reaches a handler.
// Handlers run on several threads: bodies are read and checked outside the storage lock, which
// is held only around each storage call.
// Sessions end 30 days after their last use; a user keeps at most MaxSessionsPerUser (the least
// recently used go); ended sessions are deleted at start and every SweepInterval. Device ids and
// tokens reach storage only as CredentialHash.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "IBackendStorage.h"
#include "LoopbackHttpServer.h"
#include "PlayerState/State.h"
#include "resources/IResourceFolder.h"

namespace Backend {

struct BackendSettings {
    // Its MaxBodyBytes is replaced by BackendServer::MaxRequestBytes.
    HttpLimits Http;
    std::chrono::milliseconds SweepInterval{std::chrono::hours(1)};
    // The server's log: storage failures and the like. Standard error when empty.
    std::function<void(std::string_view)> Log;
    // The game's resources folder, for the legal pages; none: they are 404.
    std::shared_ptr<const Platform::IResourceFolder> Resources;
};

class BackendServer final {
public:
    // The longest "state" text: the game's own save cap, so that every save it can write fits.
    static constexpr std::size_t MaxStateBytes = PlayerState::State::MaxTextBytes;
    static constexpr std::size_t MaxSmallStateBytes = 64 * 1024;
    // Both texts travel as JSON strings, where escaping at most doubles them.
    static constexpr std::size_t MaxRequestBytes = 2 * (MaxStateBytes + MaxSmallStateBytes) + 4096;
    static constexpr std::size_t MaxDeviceIdLength = 256;
    static constexpr std::int64_t SessionSeconds = 30 * 24 * 60 * 60;
    static constexpr int MaxSessionsPerUser = 10;

    // `now` gives the Unix time in seconds (the system clock when empty). Deletes ended sessions
    // (storage errors throw).
    explicit BackendServer(std::shared_ptr<IBackendStorage> storage, std::function<std::int64_t()> now = {},
                           BackendSettings settings = {});
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Binds 127.0.0.1:`port` (0: a free port) and returns the port. Throws Platform::Error when
    // it cannot.
    int Bind(int port);
    // Serves until Stop; call after Bind.
    void Listen();
    // Ends Listen, also one that is only about to start; callable from any thread, also before
    // Listen (which then returns at once). A request in a handler is finished and answered.
    void Stop();
    bool IsRunning() const;

private:
    struct Reply {
        std::string Body;
        std::optional<std::string> SessionToken;  // set as the "session" cookie
    };
    HttpAnswer Serve(const HttpCall& call);
    HttpAnswer Page(const std::string& path) const;
    // One call: the method name, the body and the "session" cookie when the request had one.
    Reply Handle(const std::string& method, const std::string& body, const std::optional<std::string>& session);
    Reply Auth(const std::string& body);
    Reply Save(const StoredUser& user, const std::string& body);
    Reply Resolve(const StoredUser& user, const std::string& body);
    Reply Test(const StoredUser& user, const std::string& body);
    void Sweep();
    void SweepEvery();

    std::shared_ptr<IBackendStorage> _storage;
    std::function<std::int64_t()> _now;
    BackendSettings _settings;
    std::mutex _storing;  // one storage call at a time
    std::unique_ptr<LoopbackHttpServer> _http;
    std::mutex _sweeping;
    std::condition_variable _sweepWake;
    bool _sweepEnd = false;
};

}  // namespace Backend
