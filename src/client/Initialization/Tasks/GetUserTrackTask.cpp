/*
 * Sets the tracking answer to yes and finishes without waiting.
 */
#include "Initialization/Tasks/GetUserTrackTask.h"

namespace Initialization::Tasks {

Platform::Engine::Routine GetUserTrackTask::OnExecute() {
    _canTrackUser = true;
    co_return;
}

}  // namespace Initialization::Tasks
