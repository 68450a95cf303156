#pragma once

// The bookkeeping behind one started routine (engine internal). The coroutine frames belong to
// the state while the routine runs and are destroyed exactly once, when it ends; the state block
// itself may outlive them (handles keep it to report the outcome).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Engine {

class Component;

enum class RoutineStatus {
    None,      // an empty handle: no routine
    Running,
    Finished,  // the body returned
    Failed,    // the body threw; the exception went to the engine log
    Stopped,   // stopped by handle, by StopAllRoutines, or with its host
};

namespace Detail {

class RoutineRunner;

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    EndOfFrame,
    ScaledSeconds,
    RealSeconds,
    Predicate,
    Routine,
    Completion,
    Ready,  // a completion it waited for has ended; resumes in the next routine pass
};

struct RoutineState final : std::enable_shared_from_this<RoutineState> {
    struct Awaiter {
        std::weak_ptr<RoutineState> State;
        std::uint64_t WaitId;
    };

    RoutineRunner* Runner = nullptr;
    Component* Host = nullptr;           // empty once the routine has ended
    std::coroutine_handle<> Top;         // the outermost frame, owned
    std::coroutine_handle<> Current;     // the innermost frame, resumed on wake-up
    RoutineStatus Status = RoutineStatus::Running;
    bool Ended = false;                  // frames destroyed, awaiters released
    int Executing = 0;                   // > 0 while the routine's code is on the call stack
    std::uint64_t WaitId = 0;            // bumped at every suspension; stale wake-ups are ignored
    WaitKind Wait = WaitKind::None;
    std::int64_t WaitFrame = 0;          // frame count when the wait began
    std::int64_t WaitUntil = 0;          // due time of a timed wait, in ticks of its clock
    const std::function<bool()>* Predicate = nullptr;  // owned by the wait, alive while suspended
    std::exception_ptr WaitError;        // a failing predicate, rethrown inside the routine
    std::exception_ptr Error;            // what ended a failed routine
    std::vector<Awaiter> Awaiters;       // routines waiting for this one to end
    std::shared_ptr<void> Closure;       // the callable the routine was made from, kept while it runs
};

}  // namespace Detail
}  // namespace Platform::Engine
