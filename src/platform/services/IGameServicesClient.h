#pragma once

// IGameServicesClient: the platform's game-services sign-in, which gives the player an id of
// their own. Authenticate answers once per call, on the main thread, with a success flag and a
// message text; while an application runs, the answer comes in a later frame, never inside the call.

#include <functional>
#include <string>

namespace Platform::Services {

class IGameServicesClient {
public:
    using AuthenticateHandler = std::function<void(bool success, const std::string& message)>;

    virtual ~IGameServicesClient() = default;

    virtual void SetDebugLogEnabled(bool enabled) = 0;
    // Makes this client the one the game's sign-in uses.
    virtual void Activate() = 0;
    virtual void Authenticate(AuthenticateHandler handler) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player's id; empty while nobody is signed in.
    virtual std::string PlayerId() const = 0;
    virtual void SignOut() = 0;
};

}  // namespace Platform::Services
