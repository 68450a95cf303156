#pragma once

// WorldOwner: the owner of the app's root container and of the running world, as the game scene
// needs it, without the scene: no loading screen, screens, music or resource groups. It is the
// game's IWorldReloader and IUserIdProvider, and bound as both in the root container.
//
//     auto root = std::make_shared<Platform::Di::Container>();
//     ... bind the platform's services (AppInit.h lists them) ...
//     auto owner = std::make_shared<WorldOwner>(root);
//     owner->Start();                 // app graph, then the main world's
//
// Start runs the app graph (AppInit::CreateAppInit) with the network-error handler and, once it
// has completed ("[INIT] Finish main init tasks, starting world"), the main world's graph in a new
// sub-container of the root container. When a world's graph completes, "[INIT] Finish world init
// tasks, starting game" is logged and WorldStarted raised. LoadingProgress follows the graphs:
// 0 to 0.3 for the app graph, 0.3 to 1 for the first world, 0 to 1 for a world after a switch.
//
// LoadWorld(id) returns at once after starting the switch: OnWorldReset is raised (the leaving
// world releases its screens and modules), WorldId becomes the new id, the world container is
// disposed (the save scheduler's last save) and dropped, and after 0.1 s of real time the new
// world's graph starts. A LoadWorld while a switch is waiting replaces its target.
//
// LoadWorld takes the main world and the worlds of the events configuration's schedules only;
// another id (or any other id before the app graph has bound the configuration) is logged and
// ignored. ReturnFromFinishedEvent, called once per frame by the game scene, loads the main world
// when the event world that runs has lost its record (the event's rewards were collected:
// IEventScheduleModule::MarkFinished drops State.EventWorld).
//
// Network error (the backend client's NetworkError): logged as "Network error", the backend client
// is stopped (nothing more is sent) and NetworkError is raised, where the game shows its
// network-error dialog. Start-up goes on. A task of a graph that fails raises InitFailed (the
// runner has logged it); that graph never completes.
//
// Hooks let the game scene add what it shows around these steps (see Hooks).
//
// When Start finds no Game::Assets::GameResourcesManager in the root container it binds one over
// the root's resources, without templates.
//
// Destruction: the world container is disposed first (the save scheduler's last save goes to the
// file and to the backend client), then the root container, whose backend client drains what is
// on the wire or waiting (up to 3 s) before it stops, then the graphs with their world.

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "Initialization/Core/Initializer.h"
#include "Initialization/IUserIdProvider.h"
#include "Initialization/IWorldReloader.h"
#include "TypedEntities/WorldId.h"
#include "di/Container.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "rx/Event.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace Initialization {

class WorldOwner final : public IWorldReloader, public IUserIdProvider {
public:
    static constexpr float AppGraphShare = 0.3f;
    static constexpr double SwitchDelaySeconds = 0.1;

    // What the game scene does around the steps; each may be empty.
    struct Hooks {
        // LoadWorld(next) has been asked (progress is 0 already): show the loading screen.
        std::function<void(const TypedEntities::WorldId& next)> SwitchStarting;
        // A switch starts, before OnWorldReset: clear the screens.
        std::function<void()> BeforeReset;
        // After OnWorldReset, before WorldId changes: unload the left world's resource group.
        std::function<void(const TypedEntities::WorldId& left)> WorldLeft;
        // After the switch delay, before the next world's graph: its music (awaited).
        std::function<Platform::Engine::Routine(const TypedEntities::WorldId& next)> BeforeNextWorld;
        // Just before a world's graph is built: load the screens.
        std::function<void(const TypedEntities::WorldId& world)> BeforeWorldGraph;
    };

    // Throws ArgumentNullError for an empty root container.
    explicit WorldOwner(std::shared_ptr<Platform::Di::Container> root);
    WorldOwner(const WorldOwner&) = delete;
    WorldOwner& operator=(const WorldOwner&) = delete;
    ~WorldOwner() override;

    void SetHooks(Hooks hooks) { _hooks = std::move(hooks); }

    // Once; a second call is an InvalidOperationError.
    void Start();
    // See the top of this file.
    void ReturnFromFinishedEvent();
    // Whether LoadWorld takes this id now.
    bool IsKnownWorld(const TypedEntities::WorldId& worldId) const;

    TypedEntities::WorldId WorldId() const override { return _worldId; }
    Platform::Rx::Event<>& OnWorldReset() override { return _onWorldReset; }
    void LoadWorld(TypedEntities::WorldId worldId) override;

    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& UserId() const override { return _userId; }
    void SetUserId(std::string userId) override { _userId.Set(std::move(userId)); }

    const Platform::Rx::IReadOnlyReactiveProperty<float>& LoadingProgress() const { return _loadingProgress; }
    Platform::Rx::Event<>& WorldStarted() { return _worldStarted; }
    Platform::Rx::Event<>& NetworkError() { return _networkError; }
    // (task name, its exception)
    Platform::Rx::Event<const std::string&, std::exception_ptr>& InitFailed() { return _initFailed; }
    // A world's graph has completed and no switch has started since.
    bool IsWorldRunning() const { return _worldRunning; }

    const std::shared_ptr<Platform::Di::Container>& RootContainer() const { return _root; }
    // The running world's container; empty between two worlds.
    const std::shared_ptr<Platform::Di::Container>& CurrentContainer() const { return _current; }
    // The graph running now, or the last one run (the world's tasks hold its logic).
    const std::shared_ptr<Core::Initializer>& Runner() const { return _runner; }

private:
    void RunGraph(std::shared_ptr<Core::Initializer> runner, float startProgress, float endProgress,
                  std::function<void()> onCompleted);
    void InitNewWorld(const TypedEntities::WorldId& worldId, float startProgress, float endProgress);
    void OnNetworkError();
    Platform::Engine::Routine SwitchWorld();

    std::shared_ptr<Platform::Di::Container> _root;
    std::shared_ptr<Platform::Di::Container> _current;
    std::shared_ptr<Core::Initializer> _runner;
    TypedEntities::WorldId _worldId = TypedEntities::WorldId::Main();
    TypedEntities::WorldId _nextWorldId = TypedEntities::WorldId::Main();
    Platform::Rx::ReactiveProperty<std::string> _userId{std::string()};
    Platform::Rx::ReactiveProperty<float> _loadingProgress{0.0f};
    Platform::Rx::Event<> _onWorldReset{"OnWorldReset"};
    Platform::Rx::Event<> _worldStarted{"WorldStarted"};
    Platform::Rx::Event<> _networkError{"NetworkError"};
    Platform::Rx::Event<const std::string&, std::exception_ptr> _initFailed{"InitFailed"};
    Hooks _hooks;
    Platform::Rx::SerialDisposable _progress;
    Platform::Rx::SerialDisposable _completion;
    Platform::Rx::SerialDisposable _failure;
    Platform::Engine::RoutineHandle _switch;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _started = false;
    bool _worldRunning = false;
};

}  // namespace Initialization
