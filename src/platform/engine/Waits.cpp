/*
 * Suspends routines by handing their state to its Runner with the kind of wait, plus seconds or a
 * predicate where needed. Only WaitUntil has work to do on resuming.
 */
#include "engine/Waits.h"

#include <exception>
#include <utility>

#include "engine/RoutineRunner.h"
#include "errors/Error.h"

namespace Platform::Engine {

namespace {
Detail::RoutineState& StateOf(Detail::AwaitingFrame routine) { return routine.State(); }
}  // namespace

void WaitForNextFrame::await_suspend(Detail::AwaitingFrame routine) const {
    auto& state = StateOf(routine);
    state.Runner->Wait(state, Detail::WaitKind::NextFrame);
}

void WaitForEndOfFrame::await_suspend(Detail::AwaitingFrame routine) const {
    auto& state = StateOf(routine);
    state.Runner->Wait(state, Detail::WaitKind::EndOfFrame);
}

void WaitForSeconds::await_suspend(Detail::AwaitingFrame routine) const {
    auto& state = StateOf(routine);
    state.Runner->Wait(state, Detail::WaitKind::ScaledSeconds, _seconds);
}

void WaitForRealSeconds::await_suspend(Detail::AwaitingFrame routine) const {
    auto& state = StateOf(routine);
    state.Runner->Wait(state, Detail::WaitKind::RealSeconds, _seconds);
}

void WaitUntil::await_suspend(Detail::AwaitingFrame routine) {
    // Kept because await_resume receives no handle. It stays null when the predicate was true at
    // once and the routine never suspended.
    _state = &StateOf(routine);
    // Passed by address: this awaiter must stay in place while the routine is suspended.
    _state->Runner->Wait(*_state, Detail::WaitKind::Predicate, 0.0, &_predicate);
}

void WaitUntil::await_resume() const {
    // The exchange empties WaitError before throwing, so a later WaitUntil in the same routine
    // doesn't throw it again.
    if (_state && _state->WaitError) std::rethrow_exception(std::exchange(_state->WaitError, nullptr));
}

}  // namespace Platform::Engine
