#pragma once

#include <memory>

#include "GameLogic/Modules/Generators/IGeneratorCalculator.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStats.h"
#include "GameLogic/Modules/Stats/IStatsProcessor.h"
#include "Utils/Random/IRandomProvider.h"

namespace GameLogic::Modules::Generators {

// Reads the statistics of a generator from the production stats processor at each call, so a
// change of stats applies to the very next payout. Absent statistics are neutral: payout 1, crit
// chance 0 (never a crit), crit power 1.
class GeneratorCalculator final : public IGeneratorCalculator {
public:
    using StatsProcessor = Modules::Stats::IStatsProcessor<TypedEntities::ItemId, Stats::ProductionStats>;

    static constexpr double PERCENTS = 100.0;

    // Empty arguments are an ArgumentNullError.
    GeneratorCalculator(std::shared_ptr<StatsProcessor> statsProcessor,
                        std::shared_ptr<Utils::Random::IRandomProvider> randomProvider);

    BigDouble CalculateIncome(const TypedEntities::ItemId& generator, BigDouble baseProduction) override;
    // A crit happens when the crit chance is strictly greater than one draw in [0, 1] × 100, so a
    // chance of 0 never crits and a chance above 100 always does. Draws once per call.
    bool ApplyCrit(const TypedEntities::ItemId& generator, BigDouble& amount) override;
    BigDouble ExpectedCritMultiplier(const TypedEntities::ItemId& generator) override;

private:
    const Stats::ProductionStats& StatsOf(const TypedEntities::ItemId& generator) const;

    std::shared_ptr<StatsProcessor> _statsProcessor;
    std::shared_ptr<Utils::Random::IRandomProvider> _randomProvider;
};

}  // namespace GameLogic::Modules::Generators
