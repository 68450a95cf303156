#pragma once

// AuthPlatformTask: the platform sign-in before the backend's. It signs in through the provider
// AuthFactory makes over the context's IGameServicesClient and waits for its answer; the result
// is the sign-in data for the backend: the device's unique id always, and the game-services
// player id when that sign-in succeeded. A failed platform sign-in is no failure of the task.

#include "HttpNetwork/AuthData.h"
#include "Initialization/Core/AsyncInitTask.h"
#include "engine/Routine.h"

namespace Initialization::Tasks {

class AuthPlatformTask final : public Core::AsyncInitTask {
public:
    const HttpNetwork::AuthData& AuthData() const { return _authData; }

protected:
    Platform::Engine::Routine OnExecute() override;

private:
    HttpNetwork::AuthData _authData;
};

}  // namespace Initialization::Tasks
