#pragma once

// Task<T>: a step of a routine that produces a value, written as a C++20 coroutine.
//
//     Task<int> CountCrates(Shed& shed) {
//         co_await WaitForSeconds(1.0);
//         co_return shed.Crates();
//     }
//     Routine Report(Shed& shed) {
//         int crates = co_await CountCrates(shed);
//         ...
//     }
//
// A task does nothing until it is awaited, from a routine or from another task; it then runs
// nested in the awaiting routine, on its host, and may wait for everything a routine can. The
// value it returns is moved to the awaiter (move-only types work); an exception the task does not
// catch reaches the awaiter at its `co_await`. A task is awaited once, as an rvalue
// (`co_await std::move(task)` for a named one); awaiting an empty (moved-from) task throws
// InvalidOperationError. Stopping the routine destroys the frames of the tasks it awaits; a task
// never awaited frees its frame when destroyed. Parameters and lambda captures follow the rules of
// Routine.h.

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Routine.h"
#include "errors/Error.h"

namespace Platform::Engine {

template <typename T>
    requires(std::is_object_v<T> && std::move_constructible<T>)
class Task final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;
    using IsRoutineAwaitable = void;

    struct promise_type : Detail::FramePromise {
        std::optional<T> Value;

        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        void return_value(T value) { Value.emplace(std::move(value)); }
    };

    bool IsEmpty() const { return !_frame; }

    struct Awaiter : Detail::NestedAwaiter<promise_type> {
        using Detail::NestedAwaiter<promise_type>::NestedAwaiter;
        T await_resume() {
            if (!this->Child) throw InvalidOperationError("An empty task has no value to await");
            this->RethrowFailure();
            return std::move(*this->Child.Get().promise().Value);
        }
    };
    Awaiter operator co_await() && noexcept { return Awaiter(std::move(_frame)); }

private:
    explicit Task(Handle handle) noexcept : _frame(handle) {}

    Detail::OwnedFrame<promise_type> _frame;
};

}  // namespace Platform::Engine
