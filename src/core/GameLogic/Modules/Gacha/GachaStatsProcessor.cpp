#include "GameLogic/Modules/Gacha/GachaStatsProcessor.h"

#include <memory>

#include "GameLogic/Modules/Gacha/GachaStatsApplier.h"

namespace GameLogic::Modules::Gacha {

GachaStatsProcessor::GachaStatsProcessor(const std::vector<Balance::Store::GachaLootTableData>& lootTables) {
    for (const auto& table : lootTables) {
        AddApplier(table.Id, std::make_unique<GachaStatsApplier>(table.Id, GachaStats::Default()));
    }
}

}  // namespace GameLogic::Modules::Gacha
