#pragma once

// UIInitializer: an earlier UI start-up kept beside the live one (InitBehaviour and
// StartGameTask); nothing in the game makes it or starts its routine.
//   AwaitInit: hides every screen, waits 1.5 s (scaled) and the end of that frame, hides the
//   loading screen's object, then ShowStartScreens.
//   ShowStartScreens: shows the common screen, then the production screen.
//   OnNetErrorClick: loads the first scene (index 0) through the application's scene manager.
// The rank-up, new-rank, chest-opened and persistent-model steps of that start-up do nothing.

#include "UI/Core/UIManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"

namespace UI::Core {

class UIInitializer final : public Platform::Engine::Component {
public:
    static constexpr double InitDelaySeconds = 1.5;

    struct Parts {
        UIManager& Manager;
        Platform::Engine::GameObject* LoadingScreen = nullptr;  // may be empty
    };

    explicit UIInitializer(Parts parts);

    Platform::Engine::Routine AwaitInit();
    void ShowStartScreens();
    void OnNetErrorClick();

    void OnRankUp() {}
    void ShowNewRank() {}
    void OnChestOpen() {}
    void CreatePersistentModels() {}

private:
    Platform::Engine::WeakRef<UIManager> _uiManager;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _loadingScreen;
};

}  // namespace UI::Core
