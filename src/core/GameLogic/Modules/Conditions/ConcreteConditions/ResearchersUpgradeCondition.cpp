#include "GameLogic/Modules/Conditions/ConcreteConditions/ResearchersUpgradeCondition.h"

#include <utility>

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

ResearchersUpgradeCondition::ResearchersUpgradeCondition(
    Balance::ConditionType type, BigDouble target, BigDouble counter,
    std::shared_ptr<::GameLogic::Modules::Researchers::IResearcherLevels> researchers)
    : BaseCondition(type), _researchers(std::move(researchers)) {
    SetTarget(target);
    SetCounter(counter);
    if (_researchers) {
        // Each level change is one step, added exactly (see IncreaseCounter).
        _disposableList += _researchers->LevelChanged().Subscribe(
            [this](const ::TypedEntities::ItemId&) { IncreaseCounter(BigDouble::One); });
    }
    _disposableList += Counter().Subscribe([this](const BigDouble&) { UpdateSatisfiedByCounter(); });
}

ResearchersUpgradeCondition::~ResearchersUpgradeCondition() { _disposableList.Dispose(); }

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
