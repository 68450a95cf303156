/*
 * Execute tests the condition once and either finishes within the call or starts Loop as a routine
 * on the block. Init has to run first, because it passes the context down to the condition and the
 * steps.
 */
#include "Tutorial/Actions/WhileAction.h"

#include "Tutorial/StepRunner.h"
#include "Tutorial/TutorialBlock.h"
#include "engine/Waits.h"

namespace Tutorial::Actions {

void WhileAction::Init(const TutorialContext& ctx) {
    BaseTutorialAction::Init(ctx);
    if (Data.WhileCondition) Data.WhileCondition->Init(ctx);
    if (Data.Steps)
        for (auto& step : *Data.Steps) step.Init(ctx, _owner);
}

void WhileAction::Execute(TutorialBlock& block) {
    SetDone(false);
    Stop();
    _block = block;
    if (!Data.WhileCondition || !Data.WhileCondition->IsSatisfied() || !Data.Steps) {
        SetDone();
        return;
    }
    _run = block.StartRoutine(Loop());
}

// Dereferences WhileCondition without a check, so it relies on Execute having ruled out null
// before starting it.
Platform::Engine::Routine WhileAction::Loop() {
    // The first pass was admitted by Execute; each further pass starts in the next frame.
    do {
        co_await StepRunner::Run(Data.Steps.get(), _block.Get(), _owner, true);
        co_await Platform::Engine::WaitForNextFrame();
    } while (StepRunner::Holds(*Data.WhileCondition, false, _owner));
    SetDone();
}

void WhileAction::Stop() {
    // The handle belongs to the block that started it, so Execute calls Stop before storing a new
    // block.
    if (auto* block = _block.Get()) block->StopRoutine(_run);
    _run = {};
    if (Data.Steps)
        for (auto& step : *Data.Steps) step.Stop();
}

}  // namespace Tutorial::Actions
