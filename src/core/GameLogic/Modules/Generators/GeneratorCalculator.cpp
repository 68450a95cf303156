/*
 * Derives a generator's income and critical hits from its current statistics. ApplyCrit rolls for
 * a single payout, while ExpectedCritMultiplier gives the average factor for many payouts settled
 * at once, so both must follow the same chance and power rules.
 */
#include "GameLogic/Modules/Generators/GeneratorCalculator.h"

#include <utility>

#include "errors/Error.h"

namespace GameLogic::Modules::Generators {

GeneratorCalculator::GeneratorCalculator(std::shared_ptr<StatsProcessor> statsProcessor,
                                         std::shared_ptr<Utils::Random::IRandomProvider> randomProvider)
    : _statsProcessor(std::move(statsProcessor)), _randomProvider(std::move(randomProvider)) {
    if (!_statsProcessor) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'statsProcessor')");
    if (!_randomProvider) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'randomProvider')");
}

const Stats::ProductionStats& GeneratorCalculator::StatsOf(const TypedEntities::ItemId& generator) const {
    return _statsProcessor->GetStats(generator).Value();
}

GeneratorCalculator::BigDouble GeneratorCalculator::CalculateIncome(const TypedEntities::ItemId& generator,
                                                                    BigDouble baseProduction) {
    return StatsOf(generator).PayoutMultiplier.value_or(BigDouble::One) * baseProduction;
}

bool GeneratorCalculator::ApplyCrit(const TypedEntities::ItemId& generator, BigDouble& amount) {
    // Drawn before the chance is looked at, so even a generator that cannot crit uses up one
    // number. A draw of 0.25 becomes 25: a chance of 30 crits, a chance of 25 does not.
    const BigDouble roll(static_cast<double>(_randomProvider->Next()) * PERCENTS);
    const auto& stats = StatsOf(generator);
    if (!(stats.CritChance.value_or(BigDouble::Zero) > roll)) return false;
    amount = amount * stats.CritPower.value_or(BigDouble::One);
    return true;
}

GeneratorCalculator::BigDouble GeneratorCalculator::ExpectedCritMultiplier(const TypedEntities::ItemId& generator) {
    const auto& stats = StatsOf(generator);
    // Clamped to 0 to 100 to match ApplyCrit, where a higher chance cannot crit more than always.
    // Chance 25 with power 5 gives 1 + 0.25 * 4 = 2.
    const BigDouble chance = BigDouble::Min(
        BigDouble::Max(stats.CritChance.value_or(BigDouble::Zero), BigDouble::Zero), BigDouble(PERCENTS));
    const BigDouble power = stats.CritPower.value_or(BigDouble::One);
    return BigDouble::One + chance / PERCENTS * (power - BigDouble::One);
}

}  // namespace GameLogic::Modules::Generators
