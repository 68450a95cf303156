/*
 * Drives the scene's start-up as a routine that first fills the root container, then builds the
 * world owner and steers it through hooks and event subscriptions. Hooks act at fixed points of a
 * world switch, while subscriptions carry progress, success and failure back to the screens. The
 * screens are held weakly and looked up anew in each callback, because they may be gone by the
 * time one runs.
 */
#include "Initialization/InitBehaviour.h"

#include <utility>

#include "Game/Assets/GameResourcesManager.h"
#include "UI/GameTemplates.h"
#include "engine/Application.h"
#include "engine/Waits.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace Initialization {

using Platform::EngineLog;
using TypedEntities::WorldId;

InitBehaviour::InitBehaviour(Parts parts, Services services)
    : _screens(&parts.Screens),
      _visuals(std::move(parts.Visuals)),
      _templates(parts.Templates),
      _root(Platform::NotNull(std::move(services.Root), "root")),
      _sound(std::move(services.Sound)),
      _restart(std::move(services.Restart)) {
    // An empty Restart gets its default here, so the network-error button can call it without a
    // check.
    if (!_restart) _restart = [] { Platform::Engine::Application::Current().Scenes().LoadScene(0); };
}

void InitBehaviour::SetWorldVisuals(const WorldId& worldId) {
    if (_visuals) _visuals->SetWorld(worldId);
}

void InitBehaviour::Start() {
    SetWorldVisuals(WorldId::Main());
    _screens->ShowLoading(_loadingProgress);
    StartRoutine(DelayedInit());
}

Platform::Engine::Routine InitBehaviour::DelayedInit() {
    co_await Platform::Engine::WaitForRealSeconds(StartDelaySeconds);
    // The controller gets its services before the first LoadMusic call, and the routine resumes
    // only after that music load has finished.
    Sound::SoundController::Init(_sound);
    co_await Sound::SoundController::LoadMusic(WorldId::Main());

    _resources = std::make_shared<Game::Assets::GameResourcesManager>(_root->Resolve<Platform::IResourceFolder>(), _templates,
                                                                      &UI::GameTemplates::RegisterGroup);
    _root->BindInstance<Game::Assets::GameResourcesManager, Game::Assets::IGameResourcesManager>(_resources);
    // The registry outlives the worlds: the scene task makes the kingdom background from it.
    if (_templates)
        _root->BindInstance<Platform::Ui::TemplateRegistry>(
            std::shared_ptr<Platform::Ui::TemplateRegistry>(std::shared_ptr<void>(), _templates));
    // The screen manager is a scene component: the container holds it without owning it.
    _root->BindInstance<UI::Core::IUIManager>(std::shared_ptr<UI::Core::IUIManager>(std::shared_ptr<void>(), _screens.Get()));

    // The root must already hold the resource manager and the screen manager here, since the
    // owner's worlds are built over it.
    _owner = std::make_unique<WorldOwner>(_root);
    WorldOwner::Hooks hooks;
    hooks.SwitchStarting = [this](const WorldId& next) {
        SetWorldVisuals(next);
        if (auto* screens = _screens.Get()) screens->ShowLoading(_loadingProgress);
        _resources->Release();
    };
    hooks.BeforeReset = [this] {
        if (auto* screens = _screens.Get()) screens->ClearScreens();
    };
    // Groups are named after worlds, so the text of the left world's id is the key to unload.
    hooks.WorldLeft = [this](const WorldId& left) { _resources->UnloadGroup(left.ToString()); };
    hooks.BeforeNextWorld = [](const WorldId& next) { return Sound::SoundController::LoadMusic(next); };
    hooks.BeforeWorldGraph = [this](const WorldId&) {
        if (auto* screens = _screens.Get()) screens->LoadScreens();
    };
    _owner->SetHooks(std::move(hooks));
    // The loading screen was bound to the component's own property before the owner existed, so
    // the owner's progress is copied into it.
    _subscriptions += _owner->LoadingProgress().Subscribe([this](float value) { _loadingProgress.Set(value); });
    _subscriptions += _owner->WorldStarted().Subscribe([this] {
        if (auto* screens = _screens.Get()) screens->HideLoading();
    });
    _subscriptions += _owner->NetworkError().Subscribe([this] { ShowNetworkError(); });
    _subscriptions += _owner->InitFailed().Subscribe([this](const std::string&, std::exception_ptr) { ShowNetworkError(); });

    _screens->ClearScreens();
    _owner->Start();
}

void InitBehaviour::ShowNetworkError() {
    // The button's handler takes a copy of the restart function and not this component, so it
    // still works if the component is destroyed first.
    if (auto* screens = _screens.Get()) screens->ShowNetworkError([restart = _restart] { restart(); });
}

void InitBehaviour::Update() {
    // The owner is empty until DelayedInit has made it, while frames already run.
    if (_owner) _owner->ReturnFromFinishedEvent();
}

void InitBehaviour::OnDestroy() {
    // Subscriptions go first, so nothing the owner raises while it is torn down reaches these
    // handlers.
    _subscriptions.Dispose();
    _owner.reset();
}

}  // namespace Initialization
