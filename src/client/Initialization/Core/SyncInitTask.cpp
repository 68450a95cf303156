/*
 * Stores the context before OnExecute, so the task can use it while working.
 */
#include "Initialization/Core/SyncInitTask.h"

namespace Initialization::Core {

void SyncInitTask::Run(std::shared_ptr<Platform::Di::Container> initializationContext) {
    _context = std::move(initializationContext);
    OnExecute();
    Complete();
}

}  // namespace Initialization::Core
