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
// A body that cannot be read is error -42; other paths are 404; a body over 16 MiB is 413.
// Sessions end 30 days after their last use. Handlers run one at a time.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "IBackendStorage.h"

namespace httplib {
class Server;
}

namespace Backend {

class BackendServer final {
public:
    static constexpr std::size_t MaxBodyBytes = std::size_t{16} << 20;
    static constexpr std::size_t MaxDeviceIdLength = 256;
    static constexpr std::int64_t SessionSeconds = 30 * 24 * 60 * 60;

    // `now` gives the Unix time in seconds (the system clock when empty).
    explicit BackendServer(std::shared_ptr<IBackendStorage> storage, std::function<std::int64_t()> now = {});
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Binds 127.0.0.1:`port` (0: a free port) and returns the port. Throws Platform::Error when
    // it cannot.
    int Bind(int port);
    // Serves until Stop; call after Bind.
    void Listen();
    // Ends Listen, also one that is only about to start; callable from any thread, also before
    // Listen (which then returns at once).
    void Stop();
    bool IsRunning() const;

private:
    struct Reply {
        std::string Body;
        std::optional<std::string> SessionToken;  // set as the "session" cookie
    };
    // One call: the method name, the body and the "session" cookie when the request had one.
    Reply Handle(const std::string& method, const std::string& body, const std::optional<std::string>& session);
    Reply Auth(const std::string& body);
    Reply Save(const StoredUser& user, const std::string& body);
    Reply Resolve(const StoredUser& user, const std::string& body);
    Reply Test(const StoredUser& user, const std::string& body);

    std::shared_ptr<IBackendStorage> _storage;
    std::function<std::int64_t()> _now;
    std::unique_ptr<httplib::Server> _server;
    std::mutex _handling;
    std::atomic<bool> _listening = false;
    std::atomic<bool> _stopRequested = false;
};

}  // namespace Backend
