/*
 * Suspends a routine until the target routine ends.
 */
#include "engine/RoutineHandle.h"

#include "engine/RoutineRunner.h"
#include "errors/Error.h"

namespace Platform::Engine {

void RoutineHandle::Awaiter::await_suspend(Detail::AwaitingFrame routine) const {
    auto& state = routine.State();
    if (&state == Target.get()) throw InvalidOperationError("A routine cannot wait for itself");
    // Wait comes first because it bumps WaitId, and the awaiter entry must carry the new id.
    state.Runner->Wait(state, Detail::WaitKind::Routine);
    Target->Awaiters.push_back({state.weak_from_this(), state.WaitId});
}

}  // namespace Platform::Engine
