#pragma once

// ProductionStats: what makes a generator produce the way it does. The same record is a
// generator's base statistics, a patch that a source contributes, and the folded result.
//
// Every field may be absent. The fold treats an absent field as its neutral value (automation
// false, multipliers 1, crit chance and crit power 0) and fills every field of its result;
// readers of a patch treat an absent crit power as 1. Equality is field by field: big numbers by
// their own (tolerant) equality, an absent field equal only to an absent one.

#include <optional>

#include "Balance/ProductionData.h"
#include "BigNumbers/BigDouble.h"

namespace GameLogic::Modules::Generators::Stats {

struct ProductionStats {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    std::optional<bool> IsAutomated = std::nullopt;
    std::optional<BigDouble> SpeedModifier = std::nullopt;     // divides the base cycle time
    std::optional<BigDouble> PayoutMultiplier = std::nullopt;  // multiplies the payout of a cycle
    std::optional<BigDouble> CritChance = std::nullopt;        // percent
    std::optional<BigDouble> CritPower = std::nullopt;         // factor of a critical payout
    std::optional<BigDouble> CostReduction = std::nullopt;     // divides the non-primary cost items

    // Not automated, multipliers 1, crit chance and power 0: the base of every industry.
    static const ProductionStats Default;
    // The same values as Default.
    static const ProductionStats Zero;

    // A generator's base statistics: automated when it is an automatic generator, crit from its
    // Crit record, every multiplier 1. A row without Crit is an ArgumentNullError.
    static ProductionStats CreateStats(const Balance::GeneratorData& data);

    // The fold: automation ORed (a patch can switch it on, never off), speed, payout and cost
    // reduction multiplied, crit chance and crit power added.
    ProductionStats Patch(const ProductionStats& statsPatch) const;

    bool operator==(const ProductionStats&) const = default;
};

inline constexpr ProductionStats ProductionStats::Default{
    false, BigDouble(1.0, 0), BigDouble(1.0, 0), BigDouble(0.0, 0), BigDouble(0.0, 0), BigDouble(1.0, 0)};
inline constexpr ProductionStats ProductionStats::Zero = ProductionStats::Default;

}  // namespace GameLogic::Modules::Generators::Stats
