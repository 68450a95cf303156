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
// awaiting routine), a Task (Task.h: the same, with a value), a RoutineHandle (waits until that
// routine ends, whatever the outcome) and a Completion. A Routine that is never started frees its
// frame when destroyed.
//
// Parameters are copied into the coroutine frame; references and lambda captures are not, so
// pass values, or start a lambda through StartRoutine(callable), which keeps the callable alive.
// Do not await a lambda routine called in place (`co_await [text]() -> Routine {...}()`) when its
// captures need destruction: GCC 12 destroys that closure twice. Name the lambda, or make it a
// function that takes the values as parameters.

#include <concepts>
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/RoutineState.h"

namespace Platform::Engine {

template <typename A>
concept RoutineAwaitable = requires { typename std::remove_cvref_t<A>::IsRoutineAwaitable; };

namespace Detail {

// What the promises of routines and tasks share: the routine they run in and, when a frame runs
// nested, the frame awaiting it and the failure to rethrow there.
struct FramePromise {
    RoutineState* State = nullptr;
    std::coroutine_handle<> Continuation;  // the awaiting frame when run nested
    std::exception_ptr Error;              // a nested frame's failure, rethrown in its awaiter

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) const noexcept {
            FramePromise& promise = self.promise();
            if (promise.Continuation) {
                promise.State->Current = promise.Continuation;
                return promise.Continuation;
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept {
        if (Continuation) Error = std::current_exception();
        else State->Error = std::current_exception();
    }

    template <typename A>
    A&& await_transform(A&& awaitable) noexcept {
        static_assert(RoutineAwaitable<A>, "A routine can wait only for the engine's waits, routines, tasks, "
                                           "routine handles and completions");
        return std::forward<A>(awaitable);
    }
};

// The frame that suspends at a wait, a routine's or a task's: what the waits' await_suspend take.
class AwaitingFrame final {
public:
    template <typename P>
        requires std::derived_from<P, FramePromise>
    AwaitingFrame(std::coroutine_handle<P> frame) noexcept : _promise(&frame.promise()), _frame(frame) {}

    RoutineState& State() const noexcept { return *_promise->State; }
    FramePromise& Promise() const noexcept { return *_promise; }
    std::coroutine_handle<> Frame() const noexcept { return _frame; }

private:
    FramePromise* _promise;
    std::coroutine_handle<> _frame;
};

// Owns a coroutine frame that has not been handed over: destroys it unless released.
template <typename P>
class OwnedFrame final {
public:
    OwnedFrame() = default;
    explicit OwnedFrame(std::coroutine_handle<P> frame) noexcept : _frame(frame) {}
    OwnedFrame(OwnedFrame&& other) noexcept : _frame(other.Release()) {}
    OwnedFrame& operator=(OwnedFrame&& other) noexcept {
        if (this != &other) {
            Reset();
            _frame = other.Release();
        }
        return *this;
    }
    ~OwnedFrame() { Reset(); }

    explicit operator bool() const noexcept { return static_cast<bool>(_frame); }
    std::coroutine_handle<P> Get() const noexcept { return _frame; }
    std::coroutine_handle<P> Release() noexcept { return std::exchange(_frame, {}); }

private:
    void Reset() noexcept {
        if (_frame) Release().destroy();
    }

    std::coroutine_handle<P> _frame;
};

// Runs a routine's or task's frame nested in the awaiting frame, on the same routine: it starts
// at once, and the awaiting frame resumes when it returns. The awaiter owns the child frame.
template <typename P>
struct NestedAwaiter {
    OwnedFrame<P> Child;

    explicit NestedAwaiter(OwnedFrame<P> child) noexcept : Child(std::move(child)) {}
    bool await_ready() const noexcept { return !Child; }
    std::coroutine_handle<> await_suspend(AwaitingFrame parent) noexcept {
        P& child = Child.Get().promise();
        child.State = &parent.State();
        child.Continuation = parent.Frame();
        child.State->Current = Child.Get();
        return Child.Get();
    }
    void RethrowFailure() const {
        if (Child && Child.Get().promise().Error) std::rethrow_exception(Child.Get().promise().Error);
    }
};

}  // namespace Detail

class Routine final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;
    using IsRoutineAwaitable = void;

    struct promise_type : Detail::FramePromise {
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        void return_void() noexcept {}
    };

    bool IsEmpty() const { return !_frame; }

    // Awaiting a routine runs it nested in the awaiting one, on the same host.
    struct Awaiter : Detail::NestedAwaiter<promise_type> {
        using NestedAwaiter::NestedAwaiter;
        void await_resume() const { RethrowFailure(); }
    };
    Awaiter operator co_await() && noexcept { return Awaiter(std::move(_frame)); }

    // Hands the frame over to the routine runner.
    Handle Release() noexcept { return _frame.Release(); }

private:
    explicit Routine(Handle handle) noexcept : _frame(handle) {}

    Detail::OwnedFrame<promise_type> _frame;
};

}  // namespace Platform::Engine
