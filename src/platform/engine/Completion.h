#pragma once

// Completion<T>: a result that arrives later, which routines can await (a promise and its future
// in one). One party calls Complete(value) or Fail(error) once; every routine waiting on it
// resumes in the next routine pass of the frame loop (phase 2, after the updates), never inside the Complete call,
// so the completing code is not interrupted by the waiting routines. Awaiting a completion that
// has already ended continues at once. `co_await completion` gives the value, or rethrows the
// failure inside the routine. A copyable value is copied to every waiter; a move-only value (an
// HTTP answer, a unique_ptr) is moved to the first waiter that resumes, and every later await, and
// Result(), throws InvalidOperationError. Copies share one state. Main thread only.
//
//     Completion<std::string> reply;
//     host.StartRoutine([reply]() -> Routine { auto text = co_await reply; Use(text); });
//     ...
//     reply.Complete("ok");

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineState.h"
#include "errors/Error.h"

namespace Platform::Engine {

namespace Detail {

class CompletionCore {
public:
    bool IsPending() const { return _state == State::Pending; }
    bool IsCompleted() const { return _state == State::Completed; }
    bool IsFailed() const { return _state == State::Failed; }

    void AddWaiter(RoutineState& routine);
    void SetCompleted();
    void SetFailed(std::exception_ptr error);
    // Throws the failure, or InvalidOperationError while pending.
    void ThrowIfNotCompleted() const;

private:
    enum class State { Pending, Completed, Failed };
    void WakeWaiters();

    State _state = State::Pending;
    std::exception_ptr _error;
    std::vector<RoutineState::Awaiter> _waiters;
};

template <typename T>
struct CompletionValue : CompletionCore {
    std::optional<T> Value;  // empty once a move-only value has been handed out

    const T& Stored() const {
        ThrowIfNotCompleted();
        if (!Value) throw InvalidOperationError("The completion's value has been moved to the routine that awaited it");
        return *Value;
    }
    // What an awaiter gets: a copy, or the move-only value itself.
    T Give() {
        const T& stored = Stored();
        if constexpr (std::is_copy_constructible_v<T>) {
            return stored;
        } else {
            T value = std::move(*Value);
            Value.reset();
            return value;
        }
    }
};
template <>
struct CompletionValue<void> : CompletionCore {};

}  // namespace Detail

template <typename T = void>
class Completion final {
public:
    using IsRoutineAwaitable = void;

    Completion() : _core(std::make_shared<Detail::CompletionValue<T>>()) {}

    // Throws InvalidOperationError when it has already ended.
    template <typename U = T>
        requires(!std::is_void_v<U>)
    void Complete(U value) {
        if (!_core->IsPending()) throw InvalidOperationError(AlreadyEnded);
        _core->Value.emplace(std::move(value));
        _core->SetCompleted();
    }
    void Complete()
        requires std::is_void_v<T>
    {
        if (!_core->IsPending()) throw InvalidOperationError(AlreadyEnded);
        _core->SetCompleted();
    }
    // Throws ArgumentNullError for an empty error, InvalidOperationError when it has already ended.
    void Fail(std::exception_ptr error) {
        if (!error) throw ArgumentNullError("error");
        if (!_core->IsPending()) throw InvalidOperationError(AlreadyEnded);
        _core->SetFailed(std::move(error));
    }

    bool IsPending() const { return _core->IsPending(); }
    bool IsCompleted() const { return _core->IsCompleted(); }
    bool IsFailed() const { return _core->IsFailed(); }

    // The value; rethrows the failure; InvalidOperationError while pending or once a move-only
    // value has been moved to a waiter.
    template <typename U = T>
        requires(!std::is_void_v<U>)
    const U& Result() const { return _core->Stored(); }

    struct Awaiter {
        std::shared_ptr<Detail::CompletionValue<T>> Core;
        bool await_ready() const noexcept { return !Core->IsPending(); }
        void await_suspend(Detail::AwaitingFrame routine) const { Core->AddWaiter(routine.State()); }
        T await_resume() const {
            if constexpr (std::is_void_v<T>) Core->ThrowIfNotCompleted();
            else return Core->Give();
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{_core}; }

private:
    static constexpr const char* AlreadyEnded = "The completion has already ended";
    std::shared_ptr<Detail::CompletionValue<T>> _core;
};

}  // namespace Platform::Engine
