#include "engine/Completion.h"

#include "engine/RoutineRunner.h"

namespace Platform::Engine::Detail {

void CompletionCore::AddWaiter(RoutineState& routine) {
    routine.Runner->Wait(routine, WaitKind::Completion);
    _waiters.push_back({routine.weak_from_this(), routine.WaitId});
}

void CompletionCore::SetCompleted() {
    _state = State::Completed;
    WakeWaiters();
}

void CompletionCore::SetFailed(std::exception_ptr error) {
    _state = State::Failed;
    _error = std::move(error);
    WakeWaiters();
}

void CompletionCore::WakeWaiters() {
    auto waiters = std::exchange(_waiters, {});
    for (auto& waiter : waiters) {
        auto routine = waiter.State.lock();
        // A routine that has ended or moved on to another wait since is left alone; its runner
        // may be gone with it.
        if (routine && routine->Status == RoutineStatus::Running && routine->WaitId == waiter.WaitId)
            routine->Runner->MakeReady(*routine);
    }
}

void CompletionCore::ThrowIfNotCompleted() const {
    if (_state == State::Failed) std::rethrow_exception(_error);
    if (_state == State::Pending) throw InvalidOperationError("The completion has not ended yet");
}

}  // namespace Platform::Engine::Detail
