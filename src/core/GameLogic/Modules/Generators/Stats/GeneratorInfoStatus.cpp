/*
 * Copies one balance row into values that no later call changes; the base statistics are built
 * first because the automated flag is read from them.
 */
#include "GameLogic/Modules/Generators/Stats/GeneratorInfoStatus.h"

namespace GameLogic::Modules::Generators::Stats {

GeneratorInfoStatus::GeneratorInfoStatus(const Balance::GeneratorData& data)
    : _baseStats(ProductionStats::CreateStats(data)),
      _isAutomated(_baseStats.IsAutomated.value_or(false)),
      _productionAmount(data.Generate.Qty()),
      _productionTime(data.BaseCompletionTime) {
    for (const auto& cost : data.Cost) _cost.Add(cost);
}

}  // namespace GameLogic::Modules::Generators::Stats
