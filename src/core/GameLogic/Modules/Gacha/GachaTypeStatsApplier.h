#pragma once

#include "Balance/Store/GachaData.h"
#include "GameLogic/Modules/Gacha/GachaStats.h"
#include "GameLogic/Modules/Stats/StatsApplier.h"

namespace GameLogic::Modules::Gacha {

// The statistics of one chest type; folds with GachaStats::Patch. A patch must not be empty.
class GachaTypeStatsApplier final : public Modules::Stats::StatsApplier<Balance::Store::GachaLootType, GachaStatsRef> {
public:
    GachaTypeStatsApplier(Balance::Store::GachaLootType source, GachaStatsRef baseStats);

    using StatsApplier::PatchStats;

protected:
    GachaStatsRef PatchStats(const GachaStatsRef& stats, const GachaStatsRef& patch) override;
};

}  // namespace GameLogic::Modules::Gacha
