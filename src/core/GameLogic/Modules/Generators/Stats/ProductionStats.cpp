/*
 * Makes a generator's base statistics from its balance row and folds one statistics record onto
 * another; the fold returns a new record and changes neither input, so folds can be chained.
 */
#include "GameLogic/Modules/Generators/Stats/ProductionStats.h"

#include "errors/Error.h"

namespace GameLogic::Modules::Generators::Stats {

using Scripts::Utils::MathUtils::BigDouble;

ProductionStats ProductionStats::CreateStats(const Balance::GeneratorData& data) {
    if (!data.Crit) {
        throw Platform::ArgumentNullError("Generator " + data.Id.Value().value_or("") + " has no Crit data");
    }
    // The initializers must stay in the field order of the struct.
    return ProductionStats{
        .IsAutomated = data.GeneratorType == Balance::GeneratorType::Automatic,
        .SpeedModifier = BigDouble::One,
        .PayoutMultiplier = BigDouble::One,
        .CritChance = data.Crit->ChancePercent,
        .CritPower = data.Crit->Multiplier,
        .CostReduction = BigDouble::One,
    };
}

ProductionStats ProductionStats::Patch(const ProductionStats& statsPatch) const {
    ProductionStats result;
    result.IsAutomated = IsAutomated.value_or(false) || statsPatch.IsAutomated.value_or(false);
    // Factors multiply: a speed of 2 patched with 3 gives 6, and an absent side leaves the other
    // as it is.
    result.SpeedModifier = SpeedModifier.value_or(BigDouble::One) * statsPatch.SpeedModifier.value_or(BigDouble::One);
    result.CostReduction = CostReduction.value_or(BigDouble::One) * statsPatch.CostReduction.value_or(BigDouble::One);
    // Percentages add: 5 patched with 10 gives 15, and the sum is not capped here.
    result.CritChance = CritChance.value_or(BigDouble::Zero) + statsPatch.CritChance.value_or(BigDouble::Zero);
    result.CritPower = CritPower.value_or(BigDouble::Zero) + statsPatch.CritPower.value_or(BigDouble::Zero);
    result.PayoutMultiplier =
        PayoutMultiplier.value_or(BigDouble::One) * statsPatch.PayoutMultiplier.value_or(BigDouble::One);
    return result;
}

}  // namespace GameLogic::Modules::Generators::Stats
