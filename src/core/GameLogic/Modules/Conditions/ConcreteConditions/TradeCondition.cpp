/*
 * Resolves the trade once in the constructor, refusing ids it cannot follow, and then copies each
 * published level into the flag and the counter.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/TradeCondition.h"

#include <utility>

#include "errors/Error.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

using ::TypedEntities::ItemId;

TradeCondition::TradeCondition(const Balance::ConditionData& data, BigDouble target,
                               std::shared_ptr<::GameLogic::Modules::Trade::ITradeModule> tradeModule)
    : BaseCondition(data.ConditionType) {
    SetTarget(target);
    const ItemId tradeId(data.ConditionId);
    // Checked before the lookup, so that "any" gets its own message and not the one for an item
    // without a trade.
    if (tradeId == ItemId::Any())
        throw Platform::ArgumentError("Does trade condition really have to look for \"ANY\" target?");
    // The trader is kept as a member because its level is observed for the condition's whole life;
    // the trade module is used only for this lookup.
    _trader = tradeModule->FindTrader(tradeId);
    if (!_trader) throw Platform::ArgumentError(tradeId.ToString() + " is not a tradable item");
    // The integer level is converted to BigDouble to be compared with the target: with target 10,
    // level 9 is unsatisfied and level 10 satisfied.
    _subscription = _trader->TradeLevel().Subscribe([this](const int& level) {
        SetSatisfied(BigDouble(static_cast<double>(level)) >= Target());
        SetCounter(BigDouble(static_cast<double>(level)));
    });
}

TradeCondition::~TradeCondition() { _subscription.Dispose(); }

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
