#include "Tutorial/TutorialScenario.h"

namespace Tutorial {

void TutorialScenario::Init(const TutorialContext& ctx) {
    for (auto* condition : {&StartCondition, &CompleteCondition, &ForceCompleteCondition, &SkipCondition})
        if (*condition) (*condition)->Init(ctx);
    for (auto& step : SkipActions) step.Init(ctx);
    if (Steps)
        for (auto& step : *Steps) step.Init(ctx);
}

}  // namespace Tutorial
