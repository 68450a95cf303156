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
// ends the routine (or reaches its try block) at the wait.

#include <functional>

#include "engine/Routine.h"

namespace Platform::Engine {

struct WaitForNextFrame final {
    using IsRoutineAwaitable = void;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame final {
    using IsRoutineAwaitable = void;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

class WaitForSeconds final {
public:
    using IsRoutineAwaitable = void;
    explicit WaitForSeconds(double seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    double _seconds;
};

class WaitForRealSeconds final {
public:
    using IsRoutineAwaitable = void;
    explicit WaitForRealSeconds(double seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    double _seconds;
};

class WaitUntil final {
public:
    using IsRoutineAwaitable = void;
    // Throws ArgumentNullError for an empty predicate.
    explicit WaitUntil(std::function<bool()> predicate);
    bool await_ready() const { return _predicate(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const;

private:
    std::function<bool()> _predicate;
    Detail::RoutineState* _state = nullptr;
};

}  // namespace Platform::Engine
