/*
 * Mirrors one resource's amount into the satisfied flag and the counter through a single
 * subscription. Construction is split in two so that a subclass can prepare its own fields before
 * the first amount arrives.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/ResourceCondition.h"

#include <utility>

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

using ::GameLogic::Modules::Resource::IResourceModule;

// Calls Watch only after the delegated constructor has set the target, since the first amount is
// compared with it at once.
ResourceCondition::ResourceCondition(const Balance::ConditionData& data, BigDouble target,
                                   std::shared_ptr<IResourceModule> resources)
    : ResourceCondition(data, target, std::move(resources), DeferWatch{}) {
    Watch();
}

// Does not subscribe. A virtual call made while this constructor runs would reach this class's
// OnResourceAmountChanged, not the subclass's override, so the subclass must call Watch itself.
ResourceCondition::ResourceCondition(const Balance::ConditionData& data, BigDouble target,
                                   std::shared_ptr<IResourceModule> resources, DeferWatch)
    : BaseCondition(data.ConditionType), _itemId(data.ConditionId), _qty(target), _resources(std::move(resources)) {
    SetTarget(target);
}

ResourceCondition::~ResourceCondition() { _resourceSubscription.Dispose(); }

const Platform::Rx::IReadOnlyReactiveProperty<ResourceCondition::BigDouble>& ResourceCondition::Amount() const {
    return _resources->GetResource(_itemId);
}

void ResourceCondition::Watch() {
    _resourceSubscription =
        Amount().Subscribe([this](const BigDouble& amount) { OnResourceAmountChanged(amount); });
}

// The flag is set before the counter, so an observer of the counter finds the flag already
// matching the new amount. Reaching the target exactly is enough.
void ResourceCondition::OnResourceAmountChanged(BigDouble amount) {
    SetSatisfied(amount >= Target());
    SetCounter(amount);
}

void ResourceCondition::OnDispose() { _resourceSubscription.Dispose(); }

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
