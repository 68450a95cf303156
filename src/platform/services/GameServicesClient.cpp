/*
 * Signs in a local player through a task posted for the next frame, which loads the stored id or
 * makes one, then marks the client signed in and answers the handler.
 */
#include "services/GameServicesClient.h"

#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "services/NextFrame.h"
#include "services/Uuid.h"

namespace Platform::Services {

GameServicesClient::GameServicesClient(std::shared_ptr<IKeyValueStore> store)
    : _store(NotNull(std::move(store), "store")) {}

void GameServicesClient::Authenticate(AuthenticateHandler handler) {
    if (!handler) throw ArgumentNullError("handler");
    // The task uses this, so its subscription is kept in _pending, which ends with the client.
    _pending += PostNextFrame([this, handler = std::move(handler)] {
        _playerId = _store->GetString(PlayerIdKey);
        if (_playerId.empty()) {
            _playerId = NewUuid();
            _store->SetString(PlayerIdKey, _playerId);
            try {
                _store->Save();
            } catch (const Error& error) {
                // The player still signs in; the id is saved with the store's next save.
                EngineLog::Error("Game services: the player id could not be saved: " + error.Message());
            }
        }
        // Set before the handler runs, so IsAuthenticated and PlayerId already give the signed-in
        // answers inside it.
        _authenticated = true;
        if (_debugLog) EngineLog::Info("Game services: signed in the local player " + _playerId);
        handler(true, "Signed in as the local player");
    });
}

}  // namespace Platform::Services
