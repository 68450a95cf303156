/*
 * Turns the manager's callback-style group load into a coroutine that checks for completion once a
 * frame.
 */
#include "Initialization/Tasks/LoadResourceGroupTask.h"

#include <memory>

#include "Game/Assets/GameResourcesManager.h"
#include "engine/Waits.h"

namespace Initialization::Tasks {

Platform::Engine::Routine LoadResourceGroupTask::OnExecute() {
    auto manager = _context->Resolve<Game::Assets::GameResourcesManager>();
    // Shared with the callback, so the flag stays valid even if the callback outlives this
    // coroutine.
    auto done = std::make_shared<bool>(false);
    manager->LoadGroups(_group, [done] { *done = true; });
    while (!*done) co_await Platform::Engine::WaitForEndOfFrame();
}

}  // namespace Initialization::Tasks
