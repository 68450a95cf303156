#pragma once

// InitTutorialTask: the main world's tutorial. It makes the scene object "TutorialExecutor",
// where the tutorial's executor runs, and destroys it when the world is reset (or the task goes
// without one), so each start of the main world has one executor. The executor is initialised
// with the screen container and the scene's TutorialBlock (under the UI manager's root) and bound
// in the screen container. Without a block, or when the tutorial cannot be set up, the error is
// logged and the world starts without a tutorial: the tutorial never keeps the game from starting.
// Registered for the main world only.

#include <memory>

#include "Initialization/Core/IRequireTask.h"
#include "Initialization/Core/SyncInitTask.h"
#include "Initialization/Tasks/InitGameLogicTask.h"
#include "Initialization/Tasks/InitSceneTask.h"
#include "Initialization/Tasks/WorldSceneObjects.h"
#include "Tutorial/TutorialExecutor.h"
#include "UI/Core/IUIManager.h"
#include "di/Container.h"
#include "engine/Component.h"
#include "errors/Error.h"
#include "errors/ErrorText.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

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
        StartExecutor(_objects.Create(ObjectName), *Platform::NotNull(_uiContainer, "uiContainer"));
    }

public:
    // Adds the executor to `object`, initialises it from the screen container with the block
    // under the UI manager's root and binds it there; returns null (logged) when that fails.
    static ::Tutorial::TutorialExecutor* StartExecutor(Platform::Engine::GameObject& object, Platform::Di::Container& ui) {
        auto& executor = object.AddComponent<::Tutorial::TutorialExecutor>();
        try {
            auto* block = FindBlock(ui);
            if (!block) throw Platform::InvalidOperationError("No tutorial block in the scene");
            executor.Init(ui, *block);
            ui.BindInstance<::Tutorial::TutorialExecutor>(
                std::shared_ptr<::Tutorial::TutorialExecutor>(std::shared_ptr<void>(), &executor));
            return &executor;
        } catch (...) {
            Platform::EngineLog::Error("[TUTOR] The tutorial is off: " + Platform::ErrorText(std::current_exception()));
            return nullptr;
        }
    }

private:
    // The scene's block: under the root of the UI manager's object.
    static ::Tutorial::TutorialBlock* FindBlock(Platform::Di::Container& ui) {
        auto* manager = dynamic_cast<Platform::Engine::Component*>(ui.TryResolve<UI::Core::IUIManager>().get());
        if (!manager) return nullptr;
        auto* root = &manager->Owner();
        while (root->Parent()) root = root->Parent();
        return root->GetComponentInChildren<::Tutorial::TutorialBlock>(true);
    }

    std::shared_ptr<Platform::Di::Container> _uiContainer;
    WorldSceneObjects _objects;
};

}  // namespace Initialization::Tasks
