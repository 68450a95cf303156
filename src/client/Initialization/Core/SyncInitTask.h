#pragma once

// SyncInitTask: a start-up task whose work is done entirely inside Run: OnExecute runs, then the
// task is done and raises OnCompleted. An exception from OnExecute leaves Run (the runner reports
// it as the task's failure); the task then never completes.

#include <memory>

#include "Initialization/Core/InitTask.h"

namespace Initialization::Core {

class SyncInitTask : public InitTask {
public:
    void Run(std::shared_ptr<Platform::Di::Container> initializationContext) final;

protected:
    virtual void OnExecute() = 0;
};

}  // namespace Initialization::Core
