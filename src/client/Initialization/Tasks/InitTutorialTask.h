#pragma once

// InitTutorialTask: the main world's tutorial. It makes the scene object "TutorialExecutor",
// where the tutorial's executor runs, and destroys it when the world is reset (or the task goes
// without one). Registered for the main world only.

#include <memory>

#include "Initialization/Core/IRequireTask.h"
#include "Initialization/Core/SyncInitTask.h"
#include "Initialization/Tasks/InitGameLogicTask.h"
#include "Initialization/Tasks/InitSceneTask.h"
#include "Initialization/Tasks/WorldSceneObjects.h"
#include "di/Container.h"

namespace Initialization::Tasks {

class InitTutorialTask final : public Core::SyncInitTask,
                               public Core::IRequireTask<InitGameLogicTask>,
                               public Core::IRequireTask<InitSceneTask> {
public:
    static constexpr const char* ObjectName = "TutorialExecutor";

    void SetRequirement(InitGameLogicTask& task) override { _uiContainer = task.UiContainer(); }
    void SetRequirement(InitSceneTask&) override {}

protected:
    void OnExecute() override {
        _objects.Watch(*_context->Resolve<IWorldReloader>());
        _objects.Create(ObjectName);
    }

private:
    std::shared_ptr<Platform::Di::Container> _uiContainer;
    WorldSceneObjects _objects;
};

}  // namespace Initialization::Tasks
