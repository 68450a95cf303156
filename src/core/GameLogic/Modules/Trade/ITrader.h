#pragma once

#include "BigNumbers/BigDouble.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Trade {

// One trade: its level, the price of the next level in the traded item, and what it shows as its
// payout.
class ITrader {
public:
    virtual ~ITrader() = default;

    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& TradeLevel() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Scripts::Utils::MathUtils::BigDouble>& NextPrice() const = 0;
    // The trade's payout multiplier times its primary-currency add; the level is not counted.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Scripts::Utils::MathUtils::BigDouble>& Performance() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanTrade() const = 0;
    // The traded item held divided by the next price.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<float>& TradeProgress() const = 0;
    // Buys as many levels as the traded item pays for, up to the maximum level.
    virtual void Trade() = 0;
    // Back to level 0.
    virtual void Reset() = 0;
};

}  // namespace GameLogic::Modules::Trade
