#pragma once

// GameServicesClient: the desktop's game-services sign-in. There is no platform account to ask,
// so sign-in always succeeds, one frame after it was asked for (through the running
// application's scheduler), with a player id made once and kept in the key-value store under
// "GameServices.PlayerId". Signing out only forgets the signed-in state; the id stays.
// A request still pending when the client is destroyed is dropped.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rx/Subscription.h"
#include "services/IGameServicesClient.h"
#include "services/IKeyValueStore.h"

namespace Platform::Services {

class GameServicesClient final : public IGameServicesClient {
public:
    static constexpr std::string_view PlayerIdKey = "GameServices.PlayerId";

    explicit GameServicesClient(std::shared_ptr<IKeyValueStore> store);

    void SetDebugLogEnabled(bool enabled) override { _debugLog = enabled; }
    void Activate() override {}
    // Without a running application the answer comes at once.
    void Authenticate(AuthenticateHandler handler) override;
    bool IsAuthenticated() const override { return _authenticated; }
    std::string PlayerId() const override { return _authenticated ? _playerId : std::string(); }
    void SignOut() override { _authenticated = false; }

private:

    std::shared_ptr<IKeyValueStore> _store;
    Rx::DisposableList _pending;
    std::string _playerId;
    bool _authenticated = false;
    bool _debugLog = false;
};

}  // namespace Platform::Services
