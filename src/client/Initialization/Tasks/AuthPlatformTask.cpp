/*
 * Turns the callback of a platform sign-in into something a routine can await, then builds the
 * sign-in data from the outcome. The data is assembled in a local and stored last, so AuthData()
 * stays at its default until the answer has come.
 */
#include "Initialization/Tasks/AuthPlatformTask.h"

#include <memory>

#include "AuthAndStorage/AuthFactory.h"
#include "engine/Completion.h"
#include "services/IDeviceInfo.h"
#include "services/IGameServicesClient.h"

namespace Initialization::Tasks {

Platform::Engine::Routine AuthPlatformTask::OnExecute() {
    const auto provider = AuthAndStorage::AuthFactory::Create(_context->Resolve<Platform::Services::IGameServicesClient>());
    Platform::Engine::Completion<bool> answered;
    provider->LogIn([answered](bool success) mutable {
        // Only the first answer counts; a repeated callback finds the completion no longer
        // pending.
        if (answered.IsPending()) answered.Complete(success);
    });
    const bool success = co_await answered;

    HttpNetwork::AuthData data;
    // AuthFactory makes the game-services provider only, so a success is a game-services player id.
    if (success) data.GpgsId = provider->UsedId();
    data.DeviceId = _context->Resolve<Platform::Services::IDeviceInfo>()->DeviceUniqueIdentifier();
    _authData = std::move(data);
}

}  // namespace Initialization::Tasks
