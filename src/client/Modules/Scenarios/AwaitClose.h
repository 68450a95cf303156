#pragma once

// AwaitClose: the back-key watcher (nothing starts it in the game yet). At the end of every frame
// in which the device's back key went down while only the production and top bar screens are
// shown and no tutorial plays, it starts the exit question (ExitGameScenario) on its executor. It
// never ends by itself.

#include "Scenarios/AbstractScenario.h"
#include "Tutorial/TutorialExecutor.h"
#include "UI/Core/IUIManager.h"
#include "engine/WeakRef.h"

namespace Modules::Scenarios {

class AwaitClose final : public ::Scenarios::AbstractScenario {
public:
    // An empty tutorial reference counts as no tutorial playing.
    AwaitClose(Platform::Engine::WeakRef<UI::Core::IUIManager> uiManager,
               Platform::Engine::WeakRef<Tutorial::TutorialExecutor> tutorial)
        : _uiManager(std::move(uiManager)), _tutorial(std::move(tutorial)) {}

    Platform::Engine::Routine Execute() override;

private:
    Platform::Engine::WeakRef<UI::Core::IUIManager> _uiManager;
    Platform::Engine::WeakRef<Tutorial::TutorialExecutor> _tutorial;
};

}  // namespace Modules::Scenarios
