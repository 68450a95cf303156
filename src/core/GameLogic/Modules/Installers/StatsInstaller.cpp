/*
 * Binds the processors that other modules resolve for their production, chest and trade
 * statistics. The factories do not depend on one another; three read balance tables and the
 * chest-type one needs nothing. Each interface is a different instantiation of IStatsProcessor,
 * made distinct by its key type and its statistics type together, so a caller must name both
 * correctly to reach the right processor.
 */
#include "GameLogic/Modules/Installers/StatsInstaller.h"

#include <memory>
#include <vector>

#include "Balance/ProductionData.h"
#include "Balance/Store/GachaData.h"
#include "GameLogic/Modules/Gacha/GachaStatsProcessor.h"
#include "GameLogic/Modules/Gacha/GachaTypeStatsProcessor.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStatsProcessor.h"
#include "GameLogic/Modules/Trade/TradeStatsProcessor.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;
using TypedEntities::ItemId;

void StatsInstaller::InstallBindings(Container& container) {
    using Generators::Stats::ProductionStats;
    using Generators::Stats::ProductionStatsProcessor;
    container.Bind<ProductionStatsProcessor, Stats::IStatsProcessor<ItemId, ProductionStats>, Platform::Rx::IDisposable>(
        [](Container& c) {
            return std::make_shared<ProductionStatsProcessor>(c.Resolve<std::vector<Balance::IndustryData>>(),
                                                              c.Resolve<std::vector<Balance::GeneratorData>>());
        });

    using Gacha::GachaStatsRef;
    // Shares the ItemId key with the production processor above, and is told apart by
    // GachaStatsRef.
    container.Bind<Gacha::GachaStatsProcessor, Stats::IStatsProcessor<ItemId, GachaStatsRef>>([](Container& c) {
        return std::make_shared<Gacha::GachaStatsProcessor>(
            c.Resolve<std::vector<Balance::Store::GachaLootTableData>>());
    });
    // Shares GachaStatsRef with the processor above, and is told apart by its GachaLootType key.
    container.Bind<Gacha::GachaTypeStatsProcessor, Stats::IStatsProcessor<Balance::Store::GachaLootType, GachaStatsRef>>(
        [](Container&) { return std::make_shared<Gacha::GachaTypeStatsProcessor>(); });

    using Trade::TradeStats;
    container.Bind<Trade::TradeStatsProcessor, Stats::IStatsProcessor<ItemId, TradeStats>>([](Container& c) {
        return std::make_shared<Trade::TradeStatsProcessor>(c.Resolve<std::vector<Balance::TradesData>>());
    });
}

}  // namespace GameLogic::Modules::Installers
