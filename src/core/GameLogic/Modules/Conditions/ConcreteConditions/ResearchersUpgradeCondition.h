#pragma once

#include <memory>

#include "GameLogic/Modules/Conditions/BaseCondition.h"
#include "GameLogic/Modules/Researchers/IResearcherLevels.h"
#include "rx/Subscription.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Counts researcher level-ups from the given counter: 1 per level change of any researcher,
// satisfied while the counter has reached the target. Without a source of level changes (a world
// without researchers) nothing levels up and the counter stays where it started.
class ResearchersUpgradeCondition final : public BaseCondition {
public:
    ResearchersUpgradeCondition(Balance::ConditionType type, BigDouble target, BigDouble counter,
                                std::shared_ptr<::GameLogic::Modules::Researchers::IResearcherLevels> researchers);
    ~ResearchersUpgradeCondition() override;

protected:
    void OnDispose() override { _disposableList.Dispose(); }

private:
    std::shared_ptr<::GameLogic::Modules::Researchers::IResearcherLevels> _researchers;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
