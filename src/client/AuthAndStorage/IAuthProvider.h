#pragma once

// IAuthProvider: the platform sign-in that start-up runs before the backend sign-in, to learn the
// player's game-services id.

#include <functional>
#include <string>

namespace AuthAndStorage {

class IAuthProvider {
public:
    virtual ~IAuthProvider() = default;

    // The signed-in player's id.
    virtual std::string UsedId() const = 0;
    virtual bool IsAuthorized() const = 0;
    // Starts sign-in; the callback (may be empty) receives success or failure.
    virtual void LogIn(std::function<void(bool)> callback) = 0;
    virtual void LogOut() = 0;
};

}  // namespace AuthAndStorage
