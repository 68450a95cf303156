#pragma once

#include <memory>
#include <vector>

#include "Balance/Store/GachaData.h"
#include "GameLogic/Modules/Gacha/GachaStats.h"
#include "GameLogic/Modules/Stats/StatsProcessor.h"
#include "TypedEntities/ItemId.h"

namespace GameLogic::Modules::Gacha {

// The statistics of each chest table: one applier per loot table record, keyed by its Id, base
// GachaStats::Default (an absent table is empty). Patched by researchers whose buff carries
// chest statistics.
class GachaStatsProcessor final : public Modules::Stats::StatsProcessor<TypedEntities::ItemId, GachaStatsRef> {
public:
    explicit GachaStatsProcessor(const std::shared_ptr<const std::vector<Balance::Store::GachaLootTableData>>& lootTables);
};

}  // namespace GameLogic::Modules::Gacha
