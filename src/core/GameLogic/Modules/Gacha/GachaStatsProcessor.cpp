/*
 * Registers a neutral applier for each loot table row, so an unpatched chest multiplies by 1.
 */
#include "GameLogic/Modules/Gacha/GachaStatsProcessor.h"

#include <memory>

#include "GameLogic/Modules/Gacha/GachaStatsApplier.h"

namespace GameLogic::Modules::Gacha {

GachaStatsProcessor::GachaStatsProcessor(
    const std::shared_ptr<const std::vector<Balance::Store::GachaLootTableData>>& lootTables) {
    if (!lootTables) return;
    for (const auto& table : *lootTables) {
        // Each applier gets its own default object, so no two chests share a base.
        AddApplier(table.Id, std::make_unique<GachaStatsApplier>(table.Id, GachaStats::Default()));
    }
}

}  // namespace GameLogic::Modules::Gacha
