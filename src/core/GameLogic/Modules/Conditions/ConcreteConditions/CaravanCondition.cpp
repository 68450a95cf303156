/*
 * Advances a counter from the reward messages that CaravanModule fires on collection. The
 * constructor restores the progress and then subscribes, and each message updates the counter and
 * rechecks the target.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/CaravanCondition.h"

#include <utility>

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

using ::GameLogic::Modules::Caravan::CaravanRewardMessage;

CaravanCondition::CaravanCondition(const Balance::ConditionData& data, BigDouble target, BigDouble counter,
                                   std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus)
    : BaseCondition(data.ConditionType), _data(data), _targetId(data.ConditionId), _messageBus(std::move(messageBus)) {
    SetTarget(target);
    SetCounter(counter);
    // Needs target and counter set first; a restored counter that already reaches the target
    // satisfies the condition at once.
    UpdateSatisfiedByCounter();
    _subscription = _messageBus->Subscribe<CaravanRewardMessage>(
        [this](const CaravanRewardMessage& message) { OnCaravanReward(message); });
}

// The handler captures this, so the subscription must not outlive the object.
CaravanCondition::~CaravanCondition() { _subscription.Dispose(); }

void CaravanCondition::OnDispose() { _subscription.Dispose(); }

void CaravanCondition::OnCaravanReward(const CaravanRewardMessage& message) {
    // A reward of 250 adds 1 here, but 250 when its resource is the watched one.
    if (_targetId == ::TypedEntities::ItemId::Any()) {
        IncreaseCounter(BigDouble::One);
    } else if (message.Reward.Resource() == _targetId) {
        IncreaseCounter(message.Reward.Qty());
    }
    UpdateSatisfiedByCounter();
}

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
