#pragma once

#include <memory>

#include "GameLogic/Modules/Conditions/BaseCondition.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "rx/Subscription.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Counts what is earned of one resource from now on, starting from the given counter: every
// increase of the amount adds to the counter. Satisfied while counter >= target.
class ResourcesEarnedSinceSubscription final : public BaseCondition {
public:
    ResourcesEarnedSinceSubscription(const Balance::ConditionData& data, BigDouble target, BigDouble counter,
                                     std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> resources);
    ~ResourcesEarnedSinceSubscription() override;

protected:
    void OnDispose() override;

private:
    void OnAmountChanged(BigDouble amount);

    BigDouble _last;
    Platform::Rx::DisposableList _disposableList;
    BigDouble _qty;
    std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> _resources;
};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
