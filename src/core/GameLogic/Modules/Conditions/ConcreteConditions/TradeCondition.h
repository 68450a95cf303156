#pragma once

#include <memory>

#include "GameLogic/Modules/Conditions/BaseCondition.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "rx/Subscription.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Follows the level of the trade ConditionId: satisfied while level >= target, counter = the level.
// "any" is an ArgumentError "Does trade condition really have to look for \"ANY\" target?", an
// item without a trade an ArgumentError "{id} is not a tradable item".
class TradeCondition final : public BaseCondition {
public:
    TradeCondition(const Balance::ConditionData& data, BigDouble target,
                   std::shared_ptr<::GameLogic::Modules::Trade::ITradeModule> tradeModule);
    ~TradeCondition() override;

protected:
    void OnDispose() override { _subscription.Dispose(); }

private:
    std::shared_ptr<::GameLogic::Modules::Trade::ITrader> _trader;
    Platform::Rx::Subscription _subscription;
};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
