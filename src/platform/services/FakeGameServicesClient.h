#pragma once

// FakeGameServicesClient: a game-services sign-in whose answers a test gives by hand:
//
//     client.Authenticate(handler);       // pending, nothing answered yet
//     client.Answer(false, "Cancelled");  // the handler gets (false, "Cancelled")

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "errors/Error.h"
#include "services/IGameServicesClient.h"

namespace Platform::Services {

class FakeGameServicesClient final : public IGameServicesClient {
public:
    // The id a successful answer signs in.
    std::string ScriptedPlayerId = "player-1";

    void SetDebugLogEnabled(bool enabled) override { _debugLog = enabled; }
    void Activate() override { _active = true; }
    void Authenticate(AuthenticateHandler handler) override { _pending.push_back(std::move(handler)); }
    bool IsAuthenticated() const override { return _authenticated; }
    std::string PlayerId() const override { return _authenticated ? ScriptedPlayerId : std::string(); }
    void SignOut() override { _authenticated = false; }

    // Answers the oldest pending request; `again` keeps it pending, for a platform that answers twice.
    // Throws InvalidOperationError when nothing is pending.
    void Answer(bool success, const std::string& message, bool again = false) {
        if (_pending.empty()) throw InvalidOperationError("No sign-in is pending");
        AuthenticateHandler handler = _pending.front();
        if (!again) _pending.erase(_pending.begin());
        _authenticated = success;
        handler(success, message);
    }

    std::size_t PendingCount() const { return _pending.size(); }
    bool IsActive() const { return _active; }
    bool IsDebugLogEnabled() const { return _debugLog; }

private:
    std::vector<AuthenticateHandler> _pending;
    bool _authenticated = false;
    bool _debugLog = false;
    bool _active = false;
};

}  // namespace Platform::Services
