/*
 * Teardown has a single path, Release, entered from the world reset or from the destructor. After
 * a reset the destructor still enters it again, so Dispose is then called a second time on the
 * screen container and the modules, while the emptied updater reference skips its step. Start-up
 * runs the other way round: updater, modules, then screen container.
 */
#include "Initialization/Tasks/InitGameLogicTask.h"

#include "Initialization/IWorldReloader.h"
#include "PluginsIntegration/Ads/AdsMediationProvider.h"
#include "engine/GameObject.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace Initialization::Tasks {

InitGameLogicTask::StateSelector InitGameLogicTask::SelectorFor(const TypedEntities::WorldId& worldId) {
    if (worldId == TypedEntities::WorldId::Main()) return [](const PlayerState::State& state) { return state.MainWorld; };
    return [](const PlayerState::State& state) { return state.EventWorld; };
}

InitGameLogicTask::InitGameLogicTask(StateSelector stateSelector, std::shared_ptr<Balance::Events::EventsConfig> eventsConfig)
    : _stateSelector(std::move(stateSelector)), _eventsConfig(Platform::NotNull(std::move(eventsConfig), "eventsConfig")) {
    if (!_stateSelector) throw Platform::ArgumentNullError("stateSelector");
}

InitGameLogicTask::~InitGameLogicTask() {
    _worldReset.Dispose();
    Release();
}

void InitGameLogicTask::OnExecute() {
    // Checked before anything is subscribed or created, so a failed start leaves nothing to undo.
    // An event world needs the main world's record too.
    if (!_state || !_state->MainWorld) throw Platform::Error("No state found!");
    _worldReset = _context->Resolve<IWorldReloader>()->OnWorldReset().Subscribe([this] { OnWorldReset(); });
    auto worldState = _stateSelector(*_state);
    auto& updater = ::GameLogic::Common::Updater::FrameUpdater::Create();
    _updater = updater;
    _gameModules = std::make_shared<::GameLogic::Modules::GameModules>(_context, _balance, _state, _eventsConfig,
                                                                       std::move(worldState), updater);
    _gameModules->Start();
    _uiContainer = _gameModules->CreateSubContainer();
}

void InitGameLogicTask::OnWorldReset() {
    _worldReset.Dispose();
    // The adapter is fetched before Release takes the containers apart, and is null in a context
    // that has none.
    auto ads = _context->TryResolve<PluginsIntegration::Ads::AdsMediationProvider>();
    Release();
    if (ads) ads->CancelPending();
}

void InitGameLogicTask::Release() {
    if (_uiContainer) _uiContainer->Dispose();
    if (_gameModules) _gameModules->Dispose();
    // The weak reference is empty when OnExecute never got this far or the scene has already
    // destroyed the object.
    if (auto* updater = _updater.Get()) updater->Owner().Destroy();
    _updater.Reset();
}

}  // namespace Initialization::Tasks
