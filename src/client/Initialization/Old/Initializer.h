#pragma once

// Initialization::Old::Initializer: the previous generation's first-scene loader. The live first
// scene holds LoadThrough; this component is a second first-scene option that only its tests put
// in a scene. Its context is a root container as the app's owner fills it (IResourceFolder,
// IDataFolder, IDeviceInfo, IGameServicesClient, ICrashReportingService, IClock; an HttpClient
// when bound, else libcurl).
//
// At its start, unless the process-wide flag says the crash-reporting dependencies are ready, it
// asks the service to check them; either answer sets the flag (a failure is logged, as LoadThrough
// does). Its routine waits 0.5 s of real time, then looks once per frame for the flag, then:
//  1. the backend client on the live address rules (InitNetworkTask::ReadAddress: the
//     "NetworkConfig" resource, the debug builds' checked "NetworkOverride.txt");
//  2. the config database (LoadBalanceTask); one that cannot be loaded is logged and the routine
//     ends, since nothing of the old state can be read without it;
//  3. platform sign-in (AuthPlatformTask), then backend sign-in (ServerAuthTask). A missing or
//     failed answer shows the network-error dialog, waits until its button is pressed and starts
//     this step again;
//  4. a conflict in the answer shows the conflict dialog (ResolveConflictDialogTask) and sends
//     "resolve" with the choice; a missing or failed answer goes to the wait and retry of step 3;
//     the server's state text is the resolve answer's, else the sign-in answer's;
//  5. the local state (LoadPlayerDataTask over LocalPlayerPlayerStateReader);
//  6. a server text that is not empty, "{}" or "null" is read as a previous-generation state (an
//     error, or a text over State::MaxTextBytes, is logged and counts as none). When it was read
//     and its clock is later than the local state's, or the local state is new, nothing is sent;
//     otherwise the local state is saved to the backend with the JSON form of its conflict summary
//     (SmallState::Fetch), and the answer waited for;
//  7. crash-report collection on, and the game scene (GameSceneIndex) loads.

#include <memory>
#include <string>

#include "HttpNetwork/HttpNetworkManager.h"
#include "Initialization/Old/IConflictDialog.h"
#include "UI/Core/INetErrorDialog.h"
#include "di/Container.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "Logic/Game/GameState.h"
#include "Logic/Models/Base/IModelDatabase.h"

namespace Initialization::Old {

class Initializer final : public Platform::Engine::Component {
public:
    static constexpr double FirstLookSeconds = 0.5;
    static constexpr int GameSceneIndex = 1;

    // The dialogs belong to the same scene and outlive the component. Throws ArgumentNullError for
    // no context.
    Initializer(std::shared_ptr<Platform::Di::Container> context, UI::Core::INetErrorDialog& netErrorDialog, IConflictDialog& conflictScreen);

    static bool DependenciesReady() { return _dependenciesReady; }
    // The backend client, once made.
    const std::shared_ptr<HttpNetwork::HttpNetworkManager>& NetworkManager() const { return _network; }

protected:
    void Start() override;

private:
    Platform::Engine::Routine Run();
    Platform::Engine::Routine WaitForNetErrorDialog();
    // The server's state text of a successful sign-in (and resolve); none when step 3 must retry.
    Platform::Engine::Task<std::optional<std::string>> SignIn(std::shared_ptr<Logic::Models::Base::IModelDatabase> models);
    std::shared_ptr<Logic::Game::GameState> ReadServerState(const std::optional<std::string>& text,
                                                            const std::shared_ptr<Logic::Models::Base::IModelDatabase>& models) const;

    static inline bool _dependenciesReady = false;

    std::shared_ptr<Platform::Di::Container> _context;
    UI::Core::INetErrorDialog& _netErrorDialog;
    IConflictDialog& _conflictScreen;
    std::shared_ptr<HttpNetwork::HttpNetworkManager> _network;
};

}  // namespace Initialization::Old
