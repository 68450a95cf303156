#pragma once

// RoutineHandle: what StartRoutine returns. It tells whether the routine still runs and how it
// ended, stops it through its host (Component::StopRoutine), and can be awaited from another
// routine: the awaiting routine resumes at the moment the awaited one ends (the same frame),
// whether it finished, failed or was stopped, and `co_await handle` gives that status.
// Copies refer to the same routine; an empty handle refers to none (status None).

#include <memory>

#include "engine/Routine.h"
#include "engine/RoutineState.h"

namespace Platform::Engine {

class RoutineHandle final {
public:
    using IsRoutineAwaitable = void;

    RoutineHandle() = default;

    RoutineStatus Status() const { return _state ? _state->Status : RoutineStatus::None; }
    bool IsRunning() const { return Status() == RoutineStatus::Running; }
    bool IsEmpty() const { return !_state; }
    bool operator==(const RoutineHandle& other) const { return _state == other._state; }

    struct Awaiter {
        std::shared_ptr<Detail::RoutineState> Target;
        bool await_ready() const noexcept { return !Target || Target->Status != RoutineStatus::Running; }
        // Throws InvalidOperationError (inside the routine) when a routine waits for itself.
        void await_suspend(Detail::AwaitingFrame routine) const;
        RoutineStatus await_resume() const noexcept { return Target ? Target->Status : RoutineStatus::None; }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{_state}; }

private:
    friend class Component;
    explicit RoutineHandle(std::shared_ptr<Detail::RoutineState> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::RoutineState> _state;
};

}  // namespace Platform::Engine
