/*
 * Drives each step through two waits, one for its condition before Execute and one for IsDone
 * after it, inside a coroutine. Errors from either wait or from Execute surface in Run, which
 * hands them to Fail and then moves on.
 */
#include "Tutorial/StepRunner.h"

#include <exception>
#include <optional>

#include "Tutorial/TutorialBlock.h"
#include "engine/Waits.h"
#include "errors/ErrorText.h"
#include "log/EngineLog.h"

namespace Tutorial::StepRunner {

namespace {

Platform::Engine::Routine RunOne(Step* step, TutorialBlock* block) {
    auto canDo = [step] { return step->CanDo(); };
    co_await Platform::Engine::WaitUntil(canDo);
    step->Execute(*block);
    auto isDone = [step] { return step->IsDone(); };
    co_await Platform::Engine::WaitUntil(isDone);
}

}  // namespace

// The owner is a value parameter because the coroutine outlives the call; a reference could dangle
// after the first suspension.
Platform::Engine::Routine Run(std::vector<Step>* steps, TutorialBlock* block, std::string owner, bool clearEach) {
    for (std::size_t i = 0; i < steps->size(); ++i) {
        Step& step = (*steps)[i];
        std::optional<std::string> failure;
        try {
            co_await RunOne(&step, block);
        } catch (...) {
            failure = Platform::ErrorText(std::current_exception());
        }
        // Numbers in the log start at 1: the step at index 0 is reported as step 1.
        if (failure) Fail(step, *block, i + 1, owner, *failure);
        if (clearEach) step.Clear();
    }
}

void Fail(Step& step, TutorialBlock& block, std::size_t number, const std::string& owner, const std::string& what) {
    Platform::EngineLog::Error("[TUTOR] Step " + std::to_string(number) + " of " + owner + " failed: " + what);
    ClearOverlay(block);
    step.Stop();
}

void ClearOverlay(TutorialBlock& block) {
    block.Input().UnlockAll();
    block.HideArrow();
    block.HideAllSpeeches();
}

// The executor passes true as onError for a force-complete condition, so an error ends that wait.
bool Holds(const ICondition& condition, bool onError, const std::string& owner) {
    try {
        return condition.IsSatisfied();
    } catch (...) {
        Platform::EngineLog::Error("[TUTOR] Condition of " + owner + " failed: " + Platform::ErrorText(std::current_exception()));
        return onError;
    }
}

}  // namespace Tutorial::StepRunner
