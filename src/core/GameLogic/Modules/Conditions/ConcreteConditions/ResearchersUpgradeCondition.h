#pragma once

#include <memory>

#include "GameLogic/Modules/Conditions/BaseCondition.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "rx/Subscription.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Counts researcher level-ups from the given counter: 1 per level change of any researcher of the
// module (the levels held at creation are not counted), satisfied while the counter has reached the
// target. Without a researchers module nothing levels up and the counter stays where it started.
class ResearchersUpgradeCondition final : public BaseCondition {
public:
    ResearchersUpgradeCondition(Balance::ConditionType type, BigDouble target, BigDouble counter,
                                std::shared_ptr<::GameLogic::Modules::Researchers::IResearchersModule> researchers);
    ~ResearchersUpgradeCondition() override;

protected:
    void OnDispose() override { _disposableList.Dispose(); }

private:
    std::shared_ptr<::GameLogic::Modules::Researchers::IResearchersModule> _researchers;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
