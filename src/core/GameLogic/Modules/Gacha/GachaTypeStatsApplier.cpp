/*
 * Supplies the folding step for the statistics that chests of one loot type share, again through
 * GachaStats::Patch.
 */
#include "GameLogic/Modules/Gacha/GachaTypeStatsApplier.h"

#include <utility>

#include "errors/Error.h"

namespace GameLogic::Modules::Gacha {

GachaTypeStatsApplier::GachaTypeStatsApplier(Balance::Store::GachaLootType source, GachaStatsRef baseStats)
    : StatsApplier(std::move(source), std::move(baseStats)) {}

GachaStatsRef GachaTypeStatsApplier::PatchStats(const GachaStatsRef& stats, const GachaStatsRef& patch) {
    // Runs before either pointer is dereferenced, so a missing operand becomes an error instead of
    // undefined behaviour.
    if (!stats || !patch) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'patch')");
    return stats->Patch(*patch);
}

}  // namespace GameLogic::Modules::Gacha
