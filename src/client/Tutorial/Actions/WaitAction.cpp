/*
 * Waits for a condition or a time limit, whichever comes first, by running a routine for each on
 * the block; the one that finishes marks the action done and stops the other.
 */
#include "Tutorial/Actions/WaitAction.h"

#include "Tutorial/StepRunner.h"
#include "Tutorial/TutorialBlock.h"
#include "engine/Waits.h"

namespace Tutorial::Actions {

void WaitAction::Init(const TutorialContext& ctx) {
    BaseTutorialAction::Init(ctx);
    if (Data.Condition) Data.Condition->Init(ctx);
}

void WaitAction::Execute(TutorialBlock& block) {
    SetDone(false);
    // Stops routines of an earlier Execute, so an old timer cannot finish the new wait.
    Stop();
    _block = block;
    if (Data.Condition) {
        // A condition that already holds finishes the action without starting either routine.
        if (Data.Condition->IsSatisfied()) {
            SetDone();
            return;
        }
        _watch = block.StartRoutine(WatchCondition());
    }
    if (Data.Seconds > 0) _sleep = block.StartRoutine(Sleep());
}

Platform::Engine::Routine WaitAction::WatchCondition() {
    // A condition that raises ends the wait rather than holding the step for ever.
    auto holds = [this] { return StepRunner::Holds(*Data.Condition, true, "Wait " + Data.Id); };
    co_await Platform::Engine::WaitUntil(holds);
    SetDone();
    if (auto* block = _block.Get()) block->StopRoutine(_sleep);
}

Platform::Engine::Routine WaitAction::Sleep() {
    co_await Platform::Engine::WaitForSeconds(Data.Seconds);
    SetDone();
    if (auto* block = _block.Get()) block->StopRoutine(_watch);
}

void WaitAction::Stop() {
    if (auto* block = _block.Get()) {
        block->StopRoutine(_watch);
        block->StopRoutine(_sleep);
    }
    // Handles are reset so that a later Stop does not refer to routines that have ended.
    _watch = {};
    _sleep = {};
}

}  // namespace Tutorial::Actions
