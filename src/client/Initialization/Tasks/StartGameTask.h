#pragma once

// StartGameTask: the start of play, in three timed segments, each logged as "{0} : [{1}ms]" when
// it ends: "[INIT] Start modules" (nothing: the game logic started them), "[INIT] Show screens"
// (through the screen manager of the screen container: the top and tab bar, then the production
// screen when the screen container holds its model; the stand-in world panel when the production
// screen is not shown) and "[INIT] Start
// scenario" (the game-start scenario joins here with its dialogs).

#include <memory>

#include "GameLogic/Modules/GameModules.h"
#include "Initialization/Core/IRequireTask.h"
#include "Initialization/Core/SyncInitTask.h"
#include "Initialization/Tasks/InitGameLogicTask.h"
#include "Initialization/Tasks/InitSceneTask.h"
#include "di/Container.h"

namespace Initialization::Tasks {

class StartGameTask final : public Core::SyncInitTask,
                            public Core::IRequireTask<InitGameLogicTask>,
                            public Core::IRequireTask<InitSceneTask> {
public:
    void SetRequirement(InitGameLogicTask& task) override {
        _uiContainer = task.UiContainer();
        _gameModules = task.GameModules();
    }
    void SetRequirement(InitSceneTask& task) override { _scenarioExecutor = task.ScenarioExecutor(); }

protected:
    void OnExecute() override;

private:
    std::shared_ptr<Platform::Di::Container> _uiContainer;
    std::shared_ptr<::GameLogic::Modules::GameModules> _gameModules;
    Platform::Engine::WeakRef<Scenarios::ScenarioExecutor> _scenarioExecutor;
};

}  // namespace Initialization::Tasks
