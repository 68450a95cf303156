#pragma once

#include "GameLogic/Modules/Conditions/BaseCondition.h"
#include "PlayerState/State.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Whether the saved event world has reached a rank, judged once at creation: satisfied with
// counter 1, or unsatisfied with counter 0 (also when no event world has been saved). Target 0.
class EventWorldCondition final : public BaseCondition {
public:
    EventWorldCondition(Balance::ConditionType type, int rank, const PlayerState::State& state);

protected:
    void OnDispose() override {}
};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
