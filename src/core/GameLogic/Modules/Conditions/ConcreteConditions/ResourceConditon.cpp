/*
 * Follows a resource amount by the same steps as ResourceCondition, in a class of its own: set the
 * target, subscribe, then derive the flag and the counter from each amount. A change to the one
 * does not reach the other.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/ResourceConditon.h"

#include <utility>

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

using ::GameLogic::Modules::Resource::IResourceModule;

// The delegated constructor fills the item id, the target and the resource module, all of which
// Watch and its callback read.
ResourceConditon::ResourceConditon(const Balance::ConditionData& data, BigDouble target,
                                   std::shared_ptr<IResourceModule> resources)
    : ResourceConditon(data, target, std::move(resources), DeferWatch{}) {
    Watch();
}

// The DeferWatch tag selects the variant that leaves the subscription out; until Watch is called,
// no amount reaches the condition.
ResourceConditon::ResourceConditon(const Balance::ConditionData& data, BigDouble target,
                                   std::shared_ptr<IResourceModule> resources, DeferWatch)
    : BaseCondition(data.ConditionType), _itemId(data.ConditionId), _qty(target), _resources(std::move(resources)) {
    SetTarget(target);
}

ResourceConditon::~ResourceConditon() { _resourceSubscription.Dispose(); }

const Platform::Rx::IReadOnlyReactiveProperty<ResourceConditon::BigDouble>& ResourceConditon::Amount() const {
    return _resources->GetResource(_itemId);
}

void ResourceConditon::Watch() {
    _resourceSubscription =
        Amount().Subscribe([this](const BigDouble& amount) { OnResourceAmountChanged(amount); });
}

// Recomputed from each amount, so it can turn unsatisfied again: with target 100, an amount of 100
// satisfies it and 99 undoes that.
void ResourceConditon::OnResourceAmountChanged(BigDouble amount) {
    SetSatisfied(amount >= Target());
    SetCounter(amount);
}

void ResourceConditon::OnDispose() { _resourceSubscription.Dispose(); }

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
