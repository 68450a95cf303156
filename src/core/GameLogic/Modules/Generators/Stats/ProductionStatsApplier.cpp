/*
 * Supplies the generic StatsApplier with its fold for production statistics; the override returns
 * a new record and leaves both the statistics and the patch unchanged.
 */
#include "GameLogic/Modules/Generators/Stats/ProductionStatsApplier.h"

#include <utility>

namespace GameLogic::Modules::Generators::Stats {

ProductionStatsApplier::ProductionStatsApplier(TypedEntities::ItemId source, ProductionStats baseStats)
    : StatsApplier(std::move(source), std::move(baseStats)) {}

ProductionStats ProductionStatsApplier::PatchStats(const ProductionStats& stats, const ProductionStats& patch) {
    return stats.Patch(patch);
}

}  // namespace GameLogic::Modules::Generators::Stats
