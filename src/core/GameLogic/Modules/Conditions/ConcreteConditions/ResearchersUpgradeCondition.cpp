/*
 * Level changes only raise the counter; a subscription to the condition's own counter then decides
 * whether it is satisfied, so the two steps stay separate.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/ResearchersUpgradeCondition.h"

#include <utility>

#include "rx/Operators.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

ResearchersUpgradeCondition::ResearchersUpgradeCondition(
    Balance::ConditionType type, BigDouble target, BigDouble counter,
    std::shared_ptr<::GameLogic::Modules::Researchers::IResearchersModule> researchers)
    : BaseCondition(type), _researchers(std::move(researchers)) {
    SetTarget(target);
    SetCounter(counter);
    if (_researchers) {
        // Each level change is one step, added exactly (see IncreaseCounter).
        for (const auto& researcher : _researchers->Researchers()) {
            // Skip drops the level held now. The new level itself is ignored, so a jump from 2 to
            // 5 published as one change counts 1.
            _disposableList += Platform::Rx::Skip(researcher->Level(), 1).Subscribe(
                [this](const ::TypedEntities::Level&) { IncreaseCounter(BigDouble::One); });
        }
    }
    // Covers the starting counter as well as each later increase: from 2 with target 3, a single
    // level change satisfies the condition.
    _disposableList += Counter().Subscribe([this](const BigDouble&) { UpdateSatisfiedByCounter(); });
}

ResearchersUpgradeCondition::~ResearchersUpgradeCondition() { _disposableList.Dispose(); }

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
