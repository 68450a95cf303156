#pragma once

#include "TypedEntities/ItemId.h"
#include "GameLogic/Modules/Gacha/GachaStats.h"
#include "GameLogic/Modules/Stats/StatsApplier.h"

namespace GameLogic::Modules::Gacha {

// The statistics of one chest table; folds with GachaStats::Patch. A patch must not be empty.
class GachaStatsApplier final : public Modules::Stats::StatsApplier<TypedEntities::ItemId, GachaStatsRef> {
public:
    GachaStatsApplier(TypedEntities::ItemId source, GachaStatsRef baseStats);

    using StatsApplier::PatchStats;

protected:
    GachaStatsRef PatchStats(const GachaStatsRef& stats, const GachaStatsRef& patch) override;
};

}  // namespace GameLogic::Modules::Gacha
