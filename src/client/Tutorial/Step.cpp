#include "Tutorial/Step.h"

#include <algorithm>

namespace Tutorial {

namespace {

void InitSteps(const std::shared_ptr<std::vector<Step>>& steps, const TutorialContext& ctx) {
    if (steps)
        for (auto& step : *steps) step.Init(ctx);
}

void InitCondition(std::optional<Condition>& condition, const TutorialContext& ctx) {
    if (condition) condition->Init(ctx);
}

}  // namespace

void Step::Init(const TutorialContext& ctx) {
    InitCondition(Condition, ctx);
    if (While) {
        InitCondition(While->WhileCondition, ctx);
        InitSteps(While->Steps, ctx);
    }
    if (If) {
        InitCondition(If->IfCondition, ctx);
        InitSteps(If->Then, ctx);
        InitSteps(If->Else, ctx);
    }
    if (Wait) InitCondition(Wait->Condition, ctx);
    for (const auto& action : _actions) action->Init(ctx);
}

void Step::Execute(TutorialBlock& block) {
    for (const auto& action : _actions) action->Execute(block);
}

bool Step::IsDone() const {
    return std::all_of(_actions.begin(), _actions.end(), [](const auto& action) { return action->IsDone(); });
}

void Step::Clear() {
    for (const auto& action : _actions) action->Clear();
}

}  // namespace Tutorial
