#pragma once

#include <memory>

#include "GameLogic/Modules/Caravan/CaravanRewardMessage.h"
#include "GameLogic/Modules/Conditions/BaseCondition.h"
#include "TypedEntities/ItemId.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "rx/Subscription.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Counts collected air drops from the given counter: one per drop when the watched id is "any",
// otherwise the collected quantity of the watched resource.
class CaravanCondition final : public BaseCondition {
public:
    CaravanCondition(const Balance::ConditionData& data, BigDouble target, BigDouble counter,
                     std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus);
    ~CaravanCondition() override;

protected:
    void OnDispose() override;

private:
    void OnCaravanReward(const ::GameLogic::Modules::Caravan::CaravanRewardMessage& message);

    Balance::ConditionData _data;
    ::TypedEntities::ItemId _targetId;
    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;
    Platform::Rx::Subscription _subscription;
};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
