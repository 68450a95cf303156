#pragma once

#include <memory>

#include "GameLogic/Modules/Conditions/BaseCondition.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "rx/Subscription.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Satisfied while the world's rank is at least `rank`; the counter becomes 1 once that rank has
// been reached and stays there. Target 0.
class RankCondition final : public BaseCondition {
public:
    RankCondition(Balance::ConditionType type, int rank, std::shared_ptr<::GameLogic::Modules::Rank::IRankModule> rankModule);
    ~RankCondition() override;

protected:
    void OnDispose() override { _rankSubscription.Dispose(); }

private:
    std::shared_ptr<::GameLogic::Modules::Rank::IRankModule> _rankModule;
    Platform::Rx::Subscription _rankSubscription;
};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
