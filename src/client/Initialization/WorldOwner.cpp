#include "Initialization/WorldOwner.h"

#include <algorithm>
#include <utility>

#include "HttpNetwork/HttpNetworkManager.h"
#include "Initialization/AppInit.h"
#include "Utils/CoroutineRunner.h"
#include "engine/Waits.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace Initialization {

using Platform::EngineLog;

WorldOwner::WorldOwner(std::shared_ptr<Platform::Di::Container> root) : _root(Platform::NotNull(std::move(root), "root")) {}

WorldOwner::~WorldOwner() {
    *_alive = false;
    if (_switch.IsRunning()) Utils::CoroutineRunner::Stop(_switch);
    _completion.Dispose();
    _progress.Dispose();
    _root->Dispose();
    if (_current) _current->Dispose();
    _runner.reset();
}

void WorldOwner::Start() {
    if (_started) throw Platform::InvalidOperationError("The start-up has run already");
    _started = true;
    // The root container must not own its owner: the bindings hold this object without owning it.
    _root->BindInstance<WorldOwner, IWorldReloader, IUserIdProvider>(std::shared_ptr<WorldOwner>(std::shared_ptr<void>(), this));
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
        _loadingProgress.Set(startProgress + (endProgress - startProgress) * std::clamp(value, 0.0f, 1.0f));
    }));
    _completion.Set(runner->OnCompleted().Subscribe(std::move(onCompleted)));
    // The graph that ran before is let go here; a runner may be released from its own completion.
    _runner = std::move(runner);
    _runner->PrewarmDepCache();
    _runner->StartInit();
}

void WorldOwner::InitNewWorld(const TypedEntities::WorldId& worldId, float startProgress, float endProgress) {
    _current = _root->CreateSubContainer();
    RunGraph(AppInit::CreateWorldInit(_current, worldId), startProgress, endProgress, [this] {
        EngineLog::Info("[INIT] Finish world init tasks, starting game");
        _worldStarted.Raise();
    });
}

void WorldOwner::OnNetworkError() {
    EngineLog::Error("Network error");
    if (auto network = _root->TryResolve<HttpNetwork::HttpNetworkManager>()) network->Stop();
    _networkError.Raise();
}

void WorldOwner::LoadWorld(TypedEntities::WorldId worldId) {
    _nextWorldId = std::move(worldId);
    _loadingProgress.Set(0.0f);
    if (_switch.IsRunning()) return;  // the switch under way takes the new target
    _switch = Utils::CoroutineRunner::Run([this] { return SwitchWorld(); });
}

Platform::Engine::Routine WorldOwner::SwitchWorld() {
    _onWorldReset.Raise();
    _worldId = _nextWorldId;
    _completion.Dispose();
    _progress.Dispose();
    if (_current) {
        _current->Dispose();
        _current.reset();
    }
    _runner.reset();
    co_await Platform::Engine::WaitForRealSeconds(SwitchDelaySeconds);
    _worldId = _nextWorldId;
    InitNewWorld(_worldId, 0.0f, 1.0f);
}

}  // namespace Initialization
