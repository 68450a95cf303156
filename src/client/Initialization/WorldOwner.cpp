/*
 * Runs start-up graphs one at a time and moves play from one world container to the next. Both the
 * app graph and each world's graph go through RunGraph, which points the shared progress,
 * completion and failure subscriptions at the new runner before starting it. Completion drives the
 * sequence: the app graph's callback builds the main world, and a world's callback marks it as
 * running. LoadWorld only records the wanted id in _nextWorldId and makes sure the SwitchWorld
 * routine runs; that routine tears the old world down and reads the id again after each wait.
 */
#include "Initialization/WorldOwner.h"

#include <algorithm>
#include <utility>

#include "Balance/Events/EventsConfig.h"
#include "Game/Assets/GameResourcesManager.h"
#include "HttpNetwork/HttpNetworkManager.h"
#include "Initialization/Data/StateHolder.h"
#include "PlayerState/State.h"
#include "Initialization/AppInit.h"
#include "Utils/CoroutineRunner.h"
#include "engine/Waits.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "resources/IResourceFolder.h"

namespace Initialization {

using Platform::EngineLog;

WorldOwner::WorldOwner(std::shared_ptr<Platform::Di::Container> root) : _root(Platform::NotNull(std::move(root), "root")) {}

// The flag falls first, so a network error reported while the containers shut down does not reach
// this object. The switch routine stops next, since it works on the members torn down below.
WorldOwner::~WorldOwner() {
    *_alive = false;
    if (_switch.IsRunning()) Utils::CoroutineRunner::Stop(_switch);
    _completion.Dispose();
    _progress.Dispose();
    _failure.Dispose();
    // The world first: its save scheduler's last save is handed to the backend client, which the
    // root's Dispose then drains before it stops.
    if (_current) _current->Dispose();
    _root->Dispose();
    _runner.reset();
}

void WorldOwner::Start() {
    if (_started) throw Platform::InvalidOperationError("The start-up has run already");
    _started = true;
    // The root container must not own its owner: the bindings hold this object without owning it.
    _root->BindInstance<WorldOwner, IWorldReloader, IUserIdProvider>(std::shared_ptr<WorldOwner>(std::shared_ptr<void>(), this));
    if (!_root->TryResolve<Game::Assets::GameResourcesManager>()) {
        _root->BindInstance<Game::Assets::GameResourcesManager>(
            std::make_shared<Game::Assets::GameResourcesManager>(_root->Resolve<Platform::IResourceFolder>()));
    }
    // The handler keeps its own share of the flag, so it can still be called after this object is
    // gone.
    auto runner = AppInit::CreateAppInit(_root, [this, alive = _alive] {
        if (*alive) OnNetworkError();
    });
    RunGraph(std::move(runner), 0.0f, AppGraphShare, [this] {
        EngineLog::Info("[INIT] Finish main init tasks, starting world");
        InitNewWorld(TypedEntities::WorldId::Main(), AppGraphShare, 1.0f);
    });
}

void WorldOwner::RunGraph(std::shared_ptr<Core::Initializer> runner, float startProgress, float endProgress,
                          std::function<void()> onCompleted) {
    _progress.Set(runner->Progress().Subscribe([this, startProgress, endProgress](float value) {
        // Maps a graph's own 0 to 1 onto its share of the bar: the first world at 0.5 gives 0.3 +
        // 0.7 * 0.5 = 0.65.
        _loadingProgress.Set(startProgress + (endProgress - startProgress) * std::clamp(value, 0.0f, 1.0f));
    }));
    _completion.Set(runner->OnCompleted().Subscribe(std::move(onCompleted)));
    _failure.Set(runner->Failed().Subscribe([this](const std::string& task, std::exception_ptr error) {
        _initFailed.Raise(task, error);
    }));
    // The graph that ran before is let go here; a runner may be released from its own completion.
    _runner = std::move(runner);
    // Started last, with the subscriptions in place, so a graph that completes or fails at once is
    // still heard.
    _runner->PrewarmDepCache();
    _runner->StartInit();
}

void WorldOwner::InitNewWorld(const TypedEntities::WorldId& worldId, float startProgress, float endProgress) {
    if (_hooks.BeforeWorldGraph) _hooks.BeforeWorldGraph(worldId);
    _current = _root->CreateSubContainer();
    RunGraph(AppInit::CreateWorldInit(_current, worldId), startProgress, endProgress, [this] {
        EngineLog::Info("[INIT] Finish world init tasks, starting game");
        // Set before the event, so its handlers already see IsWorldRunning as true.
        _worldRunning = true;
        _worldStarted.Raise();
    });
}

void WorldOwner::OnNetworkError() {
    EngineLog::Error("Network error");
    if (auto network = _root->TryResolve<HttpNetwork::HttpNetworkManager>()) network->Stop();
    _networkError.Raise();
}

bool WorldOwner::IsKnownWorld(const TypedEntities::WorldId& worldId) const {
    if (worldId == TypedEntities::WorldId::Main()) return true;
    const auto config = _root->TryResolve<Balance::Events::EventsConfig>();
    if (!config || !config->EventsSchedule) return false;
    for (const auto& schedule : *config->EventsSchedule)
        if (std::find(schedule.Events.begin(), schedule.Events.end(), worldId) != schedule.Events.end()) return true;
    return false;
}

void WorldOwner::LoadWorld(TypedEntities::WorldId worldId) {
    if (!IsKnownWorld(worldId)) {
        EngineLog::Error("LoadWorld: no world is named '" + worldId.ToString() + "'; ignored");
        return;
    }
    // Stored before the running check below, which is how a switch under way learns of the new
    // target.
    _nextWorldId = std::move(worldId);
    _loadingProgress.Set(0.0f);
    _worldRunning = false;
    if (_hooks.SwitchStarting) _hooks.SwitchStarting(_nextWorldId);
    if (_switch.IsRunning()) return;  // the switch under way takes the new target
    _switch = Utils::CoroutineRunner::Run([this] { return SwitchWorld(); });
}

void WorldOwner::ReturnFromFinishedEvent() {
    // LoadWorld clears _worldRunning, so the calls of later frames do not ask for the same switch
    // again.
    if (!_worldRunning || _worldId == TypedEntities::WorldId::Main()) return;
    const auto holder = _root->TryResolve<Data::StateHolder>();
    // A missing holder or state does not count as a finished event, and the world stays.
    if (holder && holder->State && !holder->State->EventWorld) LoadWorld(TypedEntities::WorldId::Main());
}

Platform::Engine::Routine WorldOwner::SwitchWorld() {
    if (_hooks.BeforeReset) _hooks.BeforeReset();
    _onWorldReset.Raise();
    if (_hooks.WorldLeft) _hooks.WorldLeft(_worldId);
    _worldId = _nextWorldId;
    // Cut before the container goes, so a graph left unfinished can no longer report progress or
    // mark its world as running.
    _completion.Dispose();
    _progress.Dispose();
    if (_current) {
        _current->Dispose();
        _current.reset();
    }
    _runner.reset();
    _failure.Dispose();
    co_await Platform::Engine::WaitForRealSeconds(SwitchDelaySeconds);
    // With A requested and then B during the delay, this picks B; the read after the hook does the
    // same for a request made while it was awaited.
    _worldId = _nextWorldId;
    if (_hooks.BeforeNextWorld) co_await _hooks.BeforeNextWorld(_worldId);
    _worldId = _nextWorldId;
    InitNewWorld(_worldId, 0.0f, 1.0f);
}

}  // namespace Initialization
