/*
 * Reads the state only inside the constructor and keeps no reference to it, so the state need not
 * outlive the condition; the null test guards the rank read.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/EventWorldCondition.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

EventWorldCondition::EventWorldCondition(Balance::ConditionType type, int rank, const PlayerState::State& state)
    : BaseCondition(type) {
    const bool reached = state.EventWorld && state.EventWorld->Rank.Value() >= rank;
    SetSatisfied(reached);
    SetCounter(reached ? BigDouble::One : BigDouble::Zero);
}

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
