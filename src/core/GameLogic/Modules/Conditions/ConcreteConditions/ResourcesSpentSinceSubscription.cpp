/*
 * Reuses the resource subscription of ResourceCondition but replaces its reaction, so the counter
 * holds accumulated falls instead of the amount.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/ResourcesSpentSinceSubscription.h"

#include <utility>

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

ResourcesSpentSinceSubscription::ResourcesSpentSinceSubscription(
    const Balance::ConditionData& data, BigDouble target, BigDouble counter,
    std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> resources)
    : ResourceCondition(data, target, std::move(resources), DeferWatch{}) {
    // Must precede Watch, whose first callback compares the current amount with _last.
    _last = Amount().Value();
    SetCounter(counter);
    UpdateSatisfiedByCounter();
    Watch();  // the current amount arrives at once and counts nothing
}

void ResourcesSpentSinceSubscription::OnResourceAmountChanged(BigDouble amount) {
    // Amounts of 50, 30, 45 and 40 add 20, nothing and then 5; the rise to 45 becomes the new
    // baseline.
    if (amount < _last) IncreaseCounter(_last - amount);
    _last = amount;
    UpdateSatisfiedByCounter();
}

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
