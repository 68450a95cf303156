#pragma once

// AsyncInitTask: a start-up task whose work is a routine. Run starts a routine on the persistent
// host (Utils::CoroutineRunner) that runs OnExecute's routine nested and, when it returns, sets
// IsDone and raises OnCompleted; when it throws, the task raises OnFailed with the exception
// instead. The routine holds the task, so a task is never freed while its work runs. Tasks are
// made with std::make_shared (the routine takes its hold through shared_from_this).

#include <memory>

#include "Initialization/Core/InitTask.h"
#include "engine/Routine.h"

namespace Initialization::Core {

class AsyncInitTask : public InitTask, public std::enable_shared_from_this<AsyncInitTask> {
public:
    void Run(std::shared_ptr<Platform::Di::Container> initializationContext) final;

protected:
    virtual Platform::Engine::Routine OnExecute() = 0;

private:
    Platform::Engine::Routine Execute();
};

}  // namespace Initialization::Core
