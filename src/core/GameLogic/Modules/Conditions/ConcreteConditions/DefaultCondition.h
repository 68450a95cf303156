#pragma once

#include "GameLogic/Modules/Conditions/BaseCondition.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Always satisfied; target and counter 0, type None.
class DefaultCondition final : public BaseCondition {
public:
    DefaultCondition();

protected:
    void OnDispose() override {}
};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
