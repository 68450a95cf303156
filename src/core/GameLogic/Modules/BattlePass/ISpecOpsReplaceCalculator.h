#pragma once

#include <optional>

#include "TypedEntities/ItemQuantity.h"

namespace GameLogic::Modules::BattlePass {

// The price of replacing a battle-pass mission.
class ISpecOpsReplaceCalculator {
public:
    virtual ~ISpecOpsReplaceCalculator() = default;
    // No value: the replace is free.
    virtual std::optional<Balance::ItemQuantity> GetReplaceCost() const = 0;
};

}  // namespace GameLogic::Modules::BattlePass
