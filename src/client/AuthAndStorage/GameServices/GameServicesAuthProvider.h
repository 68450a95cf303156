#pragma once

// GameServicesAuthProvider: platform sign-in through the game-services client. The constructor
// turns on the client's debug log and activates it. LogIn asks the client to authenticate; its
// answer is logged as "[AUTH] status: {0}  MSG : {1}" and handed to the callback, once: a second
// answer to the same LogIn is ignored. UsedId and IsAuthorized always ask the client; the
// provider keeps nothing of the outcome itself.

#include <functional>
#include <memory>
#include <string>

#include "AuthAndStorage/IAuthProvider.h"
#include "services/IGameServicesClient.h"

namespace AuthAndStorage::GameServices {

class GameServicesAuthProvider final : public IAuthProvider {
public:
    // Throws ArgumentNullError for an empty client.
    explicit GameServicesAuthProvider(std::shared_ptr<Platform::Services::IGameServicesClient> client);

    std::string UsedId() const override { return _platform->PlayerId(); }
    bool IsAuthorized() const override { return _platform->IsAuthenticated(); }
    void LogIn(std::function<void(bool)> callback) override;
    void LogOut() override { _platform->SignOut(); }

    // Throws NotImplementedError: the game's data goes through its own backend.
    void LoadData(const std::function<void(const std::string&)>& callback);

private:
    std::shared_ptr<Platform::Services::IGameServicesClient> _platform;
};

}  // namespace AuthAndStorage::GameServices
