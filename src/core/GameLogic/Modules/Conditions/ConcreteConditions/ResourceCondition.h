#pragma once

#include <memory>

#include "GameLogic/Modules/Conditions/BaseCondition.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "TypedEntities/ItemId.h"
#include "rx/Subscription.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Follows the amount of one resource: satisfied while amount >= target, counter = the amount.
// An id the resource module does not hold fails as its lookup does.
class ResourceCondition : public BaseCondition {
public:
    ResourceCondition(const Balance::ConditionData& data, BigDouble target,
                     std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> resources);
    ~ResourceCondition() override;

protected:
    // For a subclass that starts watching (Watch) once its own fields are set.
    struct DeferWatch {};
    ResourceCondition(const Balance::ConditionData& data, BigDouble target,
                     std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> resources, DeferWatch);

    // Subscribes to the amount; the current amount arrives at once.
    void Watch();
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Amount() const;

    virtual void OnResourceAmountChanged(BigDouble amount);
    void OnDispose() override;

    ::TypedEntities::ItemId _itemId;
    BigDouble _qty;

private:
    std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> _resources;
    Platform::Rx::Subscription _resourceSubscription;
};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
