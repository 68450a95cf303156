#pragma once

#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/TimeStamp.h"

namespace GameLogic::Modules::BattlePass {

// The price of unlocking a locked mission slot now.
class IUnlockPriceCalculator {
public:
    virtual ~IUnlockPriceCalculator() = default;
    virtual Balance::ItemQuantity GetUnlockPrice(TypedEntities::TimeStamp timeLeft) const = 0;
};

}  // namespace GameLogic::Modules::BattlePass
