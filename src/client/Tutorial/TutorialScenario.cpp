/*
 * Init hands the context to each condition and step, Run and Skip play their step lists through
 * StepRunner, and Stop reaches both lists.
 */
#include "Tutorial/TutorialScenario.h"

#include "Tutorial/StepRunner.h"
#include "engine/Waits.h"

namespace Tutorial {

void TutorialScenario::Init(const TutorialContext& ctx) {
    for (auto* condition : {&StartCondition, &CompleteCondition, &ForceCompleteCondition, &SkipCondition})
        if (*condition) (*condition)->Init(ctx);
    const std::string owner = Name();
    for (auto& step : SkipActions) step.Init(ctx, owner);
    if (Steps)
        for (auto& step : *Steps) step.Init(ctx, owner);
}

Platform::Engine::Routine TutorialScenario::Run(TutorialBlock* block) {
    if (Steps) co_await StepRunner::Run(Steps.get(), block, Name(), false);
    // The condition is tested before the first wait, so one that already holds costs no extra
    // frame. Without a CompleteCondition the loop never ends by itself, and the routine lasts
    // until it is stopped from outside.
    while (!CompleteCondition || !StepRunner::Holds(*CompleteCondition, true, Name()))
        co_await Platform::Engine::WaitForEndOfFrame();
    SetDone();
}

Platform::Engine::Routine TutorialScenario::Skip(TutorialBlock* block) {
    co_await StepRunner::Run(&SkipActions, block, Name(), false);
}

void TutorialScenario::Stop() {
    for (auto& step : SkipActions) step.Stop();
    if (Steps)
        for (auto& step : *Steps) step.Stop();
}

}  // namespace Tutorial
