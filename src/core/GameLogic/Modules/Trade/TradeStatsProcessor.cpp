/*
 * Registers an applier for each balance trade, starting at multiplier 1, so a trade that nothing
 * patches keeps its full payout.
 */
#include "GameLogic/Modules/Trade/TradeStatsProcessor.h"

#include <memory>

#include "GameLogic/Modules/Trade/TradeStatsApplier.h"

namespace GameLogic::Modules::Trade {

TradeStatsProcessor::TradeStatsProcessor(const std::shared_ptr<const std::vector<Balance::TradesData>>& trades) {
    if (!trades) return;
    for (const auto& trade : *trades) {
        AddApplier(trade.Resource, std::make_unique<TradeStatsApplier>(trade.Resource, TradeStats::Default));
    }
}

}  // namespace GameLogic::Modules::Trade
