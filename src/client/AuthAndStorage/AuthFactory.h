#pragma once

// AuthFactory: makes the platform sign-in provider start-up uses, always the game-services one,
// over the given game-services client.

#include <memory>

#include "AuthAndStorage/IAuthProvider.h"
#include "services/IGameServicesClient.h"

namespace AuthAndStorage {

class AuthFactory final {
public:
    AuthFactory() = delete;

    // A new GameServicesAuthProvider; throws ArgumentNullError for an empty client.
    static std::shared_ptr<IAuthProvider> Create(std::shared_ptr<Platform::Services::IGameServicesClient> client);
};

}  // namespace AuthAndStorage
