#pragma once

// Routine: a frame-driven routine written as a C++20 coroutine.
//
//     Routine Blink(Lamp& lamp) {
//         for (int i = 0; i < 3; ++i) {
//             lamp.Toggle();
//             co_await WaitForSeconds(0.5);
//         }
//     }
//     component.StartRoutine(Blink(lamp));
//
// A Routine does nothing until it is started on a host component (Component::StartRoutine) or
// awaited from another routine. Inside a routine, `co_await` accepts only the engine's waits
// (Waits.h), another Routine (run nested: it starts at once, and its exception reaches the
// awaiting routine), a RoutineHandle (waits until that routine ends, whatever the outcome) and a
// Completion. A Routine that is never started frees its frame when destroyed.
//
// Parameters are copied into the coroutine frame; references and lambda captures are not, so
// pass values, or start a lambda through StartRoutine(callable), which keeps the callable alive.

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/RoutineState.h"

namespace Platform::Engine {

template <typename A>
concept RoutineAwaitable = requires { typename std::remove_cvref_t<A>::IsRoutineAwaitable; };

class Routine final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;
    using IsRoutineAwaitable = void;

    struct promise_type {
        Detail::RoutineState* State = nullptr;
        std::coroutine_handle<> Continuation;  // the awaiting frame when run nested
        std::exception_ptr Error;              // a nested routine's failure, rethrown in its awaiter

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) const noexcept {
                auto& promise = self.promise();
                if (promise.Continuation) {
                    promise.State->Current = promise.Continuation;
                    return promise.Continuation;
                }
                return std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }

        void return_void() noexcept {}
        void unhandled_exception() noexcept {
            if (Continuation) Error = std::current_exception();
            else State->Error = std::current_exception();
        }

        template <typename A>
        A&& await_transform(A&& awaitable) noexcept {
            static_assert(RoutineAwaitable<A>,
                          "A routine can wait only for the engine's waits, routines, routine handles and completions");
            return std::forward<A>(awaitable);
        }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsEmpty() const { return !_handle; }

    // Awaiting a routine runs it nested in the awaiting one, on the same host.
    struct NestedAwaiter {
        Handle Child;
        explicit NestedAwaiter(Handle child) noexcept : Child(child) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
        ~NestedAwaiter() {
            if (Child) Child.destroy();
        }
        bool await_ready() const noexcept { return !Child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            auto& child = Child.promise();
            child.State = parent.promise().State;
            child.Continuation = parent;
            child.State->Current = Child;
            return Child;
        }
        void await_resume() const {
            if (Child && Child.promise().Error) std::rethrow_exception(Child.promise().Error);
        }
    };
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter(std::exchange(_handle, {})); }

    // Hands the frame over to the routine runner.
    Handle Release() noexcept { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) noexcept : _handle(handle) {}
    void Reset() noexcept {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

    Handle _handle;
};

}  // namespace Platform::Engine
