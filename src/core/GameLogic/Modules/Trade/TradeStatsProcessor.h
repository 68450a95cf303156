#pragma once

#include <memory>
#include <vector>

#include "Balance/ProductionData.h"
#include "GameLogic/Modules/Stats/StatsProcessor.h"
#include "GameLogic/Modules/Trade/TradeStats.h"
#include "TypedEntities/ItemId.h"

namespace GameLogic::Modules::Trade {

// The statistics of a world's trades: one applier per trade of the balance, keyed by the trade's
// Resource, base multiplier 1. An absent table is empty; two trades of one Resource make
// construction fail.
class TradeStatsProcessor final : public Modules::Stats::StatsProcessor<TypedEntities::ItemId, TradeStats> {
public:
    explicit TradeStatsProcessor(const std::shared_ptr<const std::vector<Balance::TradesData>>& trades);
};

}  // namespace GameLogic::Modules::Trade
