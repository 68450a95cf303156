#pragma once

#include <memory>
#include <utility>

#include "GameLogic/Modules/Conditions/BaseCondition.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "rx/Subscription.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Counts the messages of type TMessage on the world's bus (one per message, whatever it carries),
// starting from the given counter; satisfied once the count reaches the target.
template <typename TMessage>
class GachaOpenedCondition final : public BaseCondition {
public:
    GachaOpenedCondition(Balance::ConditionType type, BigDouble target, BigDouble counter,
                         std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus)
        : BaseCondition(type), _messageBus(std::move(messageBus)) {
        SetTarget(target);
        SetCounter(counter);
        _subscription = _messageBus->Subscribe<TMessage>([this](const TMessage&) { OnMessage(); });
        UpdateSatisfiedByCounter();
    }
    ~GachaOpenedCondition() override { _subscription.Dispose(); }

protected:
    void OnDispose() override { _subscription.Dispose(); }

private:
    void OnMessage() {
        IncreaseCounter(BigDouble::One);
        UpdateSatisfiedByCounter();
    }

    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;
    Platform::Rx::Subscription _subscription;
};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
