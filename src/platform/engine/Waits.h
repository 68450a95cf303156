#pragma once

// What a routine can wait for (see Routine.h for routines, handles and completions):
//
//     co_await WaitForNextFrame();          // the routine pass of the next frame
//     co_await WaitForEndOfFrame();         // the end of this frame, after LateUpdate and rendering
//     co_await WaitForSeconds(1.5);         // 1.5 s of scaled time (Time::TimeScale applies)
//     co_await WaitForRealSeconds(1.5);     // 1.5 s of real time
//     co_await WaitUntil([&] { return done; });
//
// Timed waits resume in the routine pass of the first later frame whose clock has reached the
// end of the wait, so a wait of 0 (or less) lasts one frame. WaitUntil tests its predicate at
// once and, while false, once per frame in the routine pass; an exception from the predicate
// ends the routine (or reaches its try block) at the wait. The predicate counts as the routine's
// own code: when it stops its routine (StopRoutine, deactivating the host), the routine ends as
// the predicate returns.

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Routine.h"
#include "errors/Error.h"

namespace Platform::Engine {

struct WaitForNextFrame final {
    using IsRoutineAwaitable = void;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Detail::AwaitingFrame routine) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame final {
    using IsRoutineAwaitable = void;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Detail::AwaitingFrame routine) const;
    void await_resume() const noexcept {}
};

class WaitForSeconds final {
public:
    using IsRoutineAwaitable = void;
    explicit WaitForSeconds(double seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Detail::AwaitingFrame routine) const;
    void await_resume() const noexcept {}

private:
    double _seconds;
};

class WaitForRealSeconds final {
public:
    using IsRoutineAwaitable = void;
    explicit WaitForRealSeconds(double seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Detail::AwaitingFrame routine) const;
    void await_resume() const noexcept {}

private:
    double _seconds;
};

// What WaitUntil accepts, P as a forwarding reference deduces it: a predicate that is named (an
// lvalue, copied into the wait) or a temporary that is trivially destructible (a lambda that
// captures by reference or only plain values). GCC 12 destroys a lambda temporary inside a
// `co_await` expression twice, so a temporary that owns something (a shared_ptr capture) would be
// released twice.
template <typename P>
concept WaitUntilPredicate =
    std::is_invocable_r_v<bool, std::remove_reference_t<P>&> &&
    (std::is_lvalue_reference_v<P> || std::is_trivially_destructible_v<std::remove_cvref_t<P>>);

class WaitUntil final {
public:
    using IsRoutineAwaitable = void;
    // Throws ArgumentNullError for an empty predicate (a null function pointer or std::function).
    template <typename P>
        requires std::is_invocable_r_v<bool, std::remove_reference_t<P>&>
    explicit WaitUntil(P&& predicate) : _predicate(std::forward<P>(predicate)) {
        static_assert(WaitUntilPredicate<P>,
                      "WaitUntil: this predicate is a temporary that needs destruction, which GCC 12 destroys "
                      "twice inside co_await; capture by reference, or name the predicate and pass the name");
        if (!_predicate) throw ArgumentNullError("predicate");
    }
    bool await_ready() const { return _predicate(); }
    void await_suspend(Detail::AwaitingFrame routine);
    void await_resume() const;

private:
    std::function<bool()> _predicate;
    Detail::RoutineState* _state = nullptr;
};

}  // namespace Platform::Engine
