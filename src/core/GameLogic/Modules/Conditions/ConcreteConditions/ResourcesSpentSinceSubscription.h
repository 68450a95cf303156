#pragma once

#include "GameLogic/Modules/Conditions/ConcreteConditions/ResourceCondition.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Counts what is spent of one resource from now on, starting from the given counter: every
// decrease of the amount adds to the counter. Satisfied while counter >= target.
class ResourcesSpentSinceSubscription final : public ResourceCondition {
public:
    ResourcesSpentSinceSubscription(const Balance::ConditionData& data, BigDouble target, BigDouble counter,
                                    std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> resources);

protected:
    void OnResourceAmountChanged(BigDouble amount) override;

private:
    BigDouble _last;
};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
