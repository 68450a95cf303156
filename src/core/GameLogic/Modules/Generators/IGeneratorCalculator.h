#pragma once

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemId.h"

namespace GameLogic::Modules::Generators {

// Applies a generator's current production statistics to its payouts. One is shared by every
// generator of a world.
class IGeneratorCalculator {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    virtual ~IGeneratorCalculator() = default;

    // The payout of one cycle per unit owned: the payout multiplier (1 when absent) times the base.
    virtual BigDouble CalculateIncome(const TypedEntities::ItemId& generator, BigDouble baseProduction) = 0;
    // Rolls a critical hit; on a hit multiplies `amount` by the crit power and returns true.
    virtual bool ApplyCrit(const TypedEntities::ItemId& generator, BigDouble& amount) = 0;
    // The mean factor of a payout over many crit rolls: 1 + chance × (power − 1), with the chance
    // in percent held to [0, 100]. Used where cycles are paid in bulk instead of rolled one by one.
    virtual BigDouble ExpectedCritMultiplier(const TypedEntities::ItemId& generator) = 0;
};

}  // namespace GameLogic::Modules::Generators
