/*
 * Forwards sign-in to the game-services client and passes its answer on at most once per LogIn.
 * The constructor checks and activates the client first, so the other methods can use it without a
 * null test.
 */
#include "AuthAndStorage/GameServices/GameServicesAuthProvider.h"

#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "text/Format.h"

namespace AuthAndStorage::GameServices {

GameServicesAuthProvider::GameServicesAuthProvider(std::shared_ptr<Platform::Services::IGameServicesClient> client)
    : _platform(Platform::NotNull(std::move(client), "client")) {
    _platform->SetDebugLogEnabled(true);
    _platform->Activate();
}

void GameServicesAuthProvider::LogIn(std::function<void(bool)> callback) {
    // The answer may come after this provider is gone, so the handler owns what it needs.
    auto answered = std::make_shared<bool>(false);
    // The flag sits behind a shared pointer because std::function may be copied: with a plain bool
    // each copy of the handler would count its own answers.
    _platform->Authenticate([callback = std::move(callback), answered](bool success, const std::string& message) {
        if (*answered) return;
        *answered = true;
        Platform::EngineLog::Info(
            Platform::Text::Format("[AUTH] status: {0}  MSG : {1}", success ? "True" : "False", message));
        if (callback) callback(success);
    });
}

void GameServicesAuthProvider::LoadData(const std::function<void(const std::string&)>&) {
    throw Platform::NotImplementedError("The method or operation is not implemented.");
}

}  // namespace AuthAndStorage::GameServices
