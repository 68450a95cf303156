/*
 * Picks one of two step lists by a condition and runs it as a nested routine on the tutorial
 * block, marking the action done when that routine ends.
 */
#include "Tutorial/Actions/IfAction.h"

#include "Tutorial/StepRunner.h"
#include "Tutorial/TutorialBlock.h"

namespace Tutorial::Actions {

void IfAction::Init(const TutorialContext& ctx) {
    BaseTutorialAction::Init(ctx);
    if (Data.IfCondition) Data.IfCondition->Init(ctx);
    // Both branches are initialised because the choice is made only in Execute.
    for (auto* branch : {&Data.Then, &Data.Else})
        if (*branch)
            for (auto& step : **branch) step.Init(ctx, _owner);
}

void IfAction::Execute(TutorialBlock& block) {
    SetDone(false);
    // Ends a run left by an earlier Execute; it comes before the assignment below because Stop
    // uses the block that run was started on.
    Stop();
    _block = block;
    const bool then = Data.IfCondition && Data.IfCondition->IsSatisfied();
    auto& branch = then ? Data.Then : Data.Else;
    if (!branch || branch->empty()) {
        SetDone();
        return;
    }
    _run = block.StartRoutine(RunBranch(branch.get()));
}

Platform::Engine::Routine IfAction::RunBranch(std::vector<Step>* steps) {
    co_await StepRunner::Run(steps, _block.Get(), _owner, false);
    SetDone();
}

void IfAction::Stop() {
    if (auto* block = _block.Get()) block->StopRoutine(_run);
    _run = {};
    // Steps are stopped in both branches, whichever one ran.
    for (auto* branch : {&Data.Then, &Data.Else})
        if (*branch)
            for (auto& step : **branch) step.Stop();
}

}  // namespace Tutorial::Actions
