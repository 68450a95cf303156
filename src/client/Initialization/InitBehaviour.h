#pragma once

// InitBehaviour: the game scene's start-up component, over WorldOwner (containers, graphs,
// progress, world switch). It adds what the scene shows and plays:
//   - at its start the world palette of the main world and the loading screen, bound to
//     LoadingProgress; 0.1 s later the sound controller and the main world's music, then the
//     root container gets the GameResourcesManager (over the scene's templates) and the screen
//     manager (UI::Core::IUIManager, without ownership), the screens are cleared and the app graph
//     starts;
//   - before each world's graph the screens are loaded; when it completes the loading screen hides;
//   - a switch (LoadWorld) sets the new world's palette, shows the loading screen, gives back the
//     resource handles, clears the screens, unloads the left world's resource group after the
//     world reset, and plays the new world's music before its graph starts;
//   - a network error, or a start-up task that fails (its cause is in the engine log), shows the
//     network-error dialog, whose button restarts the game from the first scene;
//   - once per frame, an event world whose rewards were collected makes way for the main world.
// Destroying the component ends the world, then the root container (see WorldOwner).

#include <functional>
#include <memory>

#include "Game/Assets/GameResourcesManager.h"
#include "Initialization/WorldOwner.h"
#include "Sound/SoundController.h"
#include "UI/Core/UIManager.h"
#include "VisualHelper/VisualHelper.h"
#include "di/Container.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"
#include "ui/TemplateRegistry.h"

namespace Initialization {

class InitBehaviour final : public Platform::Engine::Component {
public:
    static constexpr double StartDelaySeconds = 0.1;

    struct Parts {
        UI::Core::UIManager& Screens;
        // The world palettes; may be empty.
        std::shared_ptr<::VisualHelper::VisualHelper> Visuals;
        // The templates of the resource groups; may be empty.
        Platform::Ui::TemplateRegistry* Templates = nullptr;
    };
    struct Services {
        // Filled with the platform's services (AppInit.h lists them) but the two this component adds.
        std::shared_ptr<Platform::Di::Container> Root;
        Sound::SoundController::Services Sound;
        // The network-error dialog's button; empty: load the first scene (index 0).
        std::function<void()> Restart;
    };

    InitBehaviour(Parts parts, Services services);

    const Platform::Rx::IReadOnlyReactiveProperty<float>& LoadingProgress() const { return _loadingProgress; }
    // Empty until the start-up delay has passed.
    WorldOwner* Owner() const { return _owner.get(); }
    const std::shared_ptr<Platform::Di::Container>& RootContainer() const { return _root; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Engine::Routine DelayedInit();
    void ShowNetworkError();
    void SetWorldVisuals(const TypedEntities::WorldId& worldId);

    Platform::Engine::WeakRef<UI::Core::UIManager> _screens;
    std::shared_ptr<::VisualHelper::VisualHelper> _visuals;
    Platform::Ui::TemplateRegistry* _templates;
    std::shared_ptr<Platform::Di::Container> _root;
    Sound::SoundController::Services _sound;
    std::function<void()> _restart;
    std::shared_ptr<Game::Assets::GameResourcesManager> _resources;
    std::unique_ptr<WorldOwner> _owner;
    Platform::Rx::ReactiveProperty<float> _loadingProgress{0.0f};
    Platform::Rx::DisposableList _subscriptions;
};

}  // namespace Initialization
