/*
 * Runs a task's routine and turns its end into exactly one call of Complete or Fail.
 */
#include "Initialization/Core/AsyncInitTask.h"

#include <exception>

#include "Utils/CoroutineRunner.h"

namespace Initialization::Core {

void AsyncInitTask::Run(std::shared_ptr<Platform::Di::Container> initializationContext) {
    _context = std::move(initializationContext);
    Utils::CoroutineRunner::Run([self = shared_from_this()]() { return self->Execute(); });
}

Platform::Engine::Routine AsyncInitTask::Execute() {
    std::exception_ptr failure;
    try {
        co_await OnExecute();
    } catch (...) {
        failure = std::current_exception();
    }
    // Stands outside the try block, so an exception escaping Complete is not caught above and
    // reported as a failure of the task's own work.
    if (failure) Fail(failure);
    else Complete();
}

}  // namespace Initialization::Core
