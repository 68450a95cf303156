/*
 * Provides a condition that is satisfied from construction, with no counting and no target set.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/DefaultCondition.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

DefaultCondition::DefaultCondition() : BaseCondition(Balance::ConditionType::None) { SetSatisfied(true); }

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
