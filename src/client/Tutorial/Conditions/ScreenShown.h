#pragma once

// ScreenShown: whether the screen ScreenName is shown differs from Inverse. No key of a scenario
// file holds it; code builds it.

#include <string>

#include "Tutorial/Conditions/ContextCondition.h"

namespace Tutorial::Conditions {

class ScreenShown final : public ContextCondition {
public:
    std::string ScreenName;
    bool Inverse = false;

    bool IsSatisfied() const override { return Context().UiManager->IsShown(ScreenName) != Inverse; }
};

}  // namespace Tutorial::Conditions
