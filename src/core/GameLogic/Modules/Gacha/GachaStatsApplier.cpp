/*
 * Supplies the folding step for a chest's own statistics, leaving the arithmetic to
 * GachaStats::Patch.
 */
#include "GameLogic/Modules/Gacha/GachaStatsApplier.h"

#include <utility>

#include "errors/Error.h"

namespace GameLogic::Modules::Gacha {

GachaStatsApplier::GachaStatsApplier(TypedEntities::ItemId source, GachaStatsRef baseStats)
    : StatsApplier(std::move(source), std::move(baseStats)) {}

GachaStatsRef GachaStatsApplier::PatchStats(const GachaStatsRef& stats, const GachaStatsRef& patch) {
    // Checked because both pointers are dereferenced below; an empty one on either side ends in
    // the same error.
    if (!stats || !patch) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'patch')");
    return stats->Patch(*patch);
}

}  // namespace GameLogic::Modules::Gacha
