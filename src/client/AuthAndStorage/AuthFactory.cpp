/*
 * Wraps the client in a new provider, whose constructor refuses an empty client and otherwise
 * activates it.
 */
#include "AuthAndStorage/AuthFactory.h"

#include "AuthAndStorage/GameServices/GameServicesAuthProvider.h"

namespace AuthAndStorage {

std::shared_ptr<IAuthProvider> AuthFactory::Create(std::shared_ptr<Platform::Services::IGameServicesClient> client) {
    return std::make_shared<GameServices::GameServicesAuthProvider>(std::move(client));
}

}  // namespace AuthAndStorage
