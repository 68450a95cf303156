#pragma once

// IInitTask: one step of a start-up graph, as the task runner (Initializer) sees it.
//
// A task is started once with Run(context), the container of the graph it belongs to. It reports
// its end through exactly one of its two events: OnCompleted with itself once its work is done
// (IsDone is then true), or OnFailed with itself and the exception when its work threw. A task
// whose Run throws has failed as well. Tasks derive from SyncInitTask or AsyncInitTask, which keep
// these rules; a task declares what it needs with IRequireTask<T> (IRequireTask.h).

#include <exception>
#include <memory>

#include "di/Container.h"
#include "rx/Event.h"

namespace Initialization::Core {

class IInitTask {
public:
    virtual ~IInitTask() = default;

    virtual Platform::Rx::Event<IInitTask&>& OnCompleted() = 0;
    virtual Platform::Rx::Event<IInitTask&, std::exception_ptr>& OnFailed() = 0;
    virtual bool IsDone() const = 0;
    virtual void Run(std::shared_ptr<Platform::Di::Container> initializationContext) = 0;
};

}  // namespace Initialization::Core
