/*
 * Plugs the multiplication of payout multipliers into the generic statistics applier, for one
 * trade.
 */
#pragma once

#include "GameLogic/Modules/Stats/StatsApplier.h"
#include "GameLogic/Modules/Trade/TradeStats.h"
#include "TypedEntities/ItemId.h"

namespace GameLogic::Modules::Trade {

// The statistics of one trade; folds with TradeStats::Patch.
class TradeStatsApplier final : public Modules::Stats::StatsApplier<TypedEntities::ItemId, TradeStats> {
public:
    TradeStatsApplier(TypedEntities::ItemId source, TradeStats baseStats);

    using StatsApplier::PatchStats;

protected:
    // Since patches multiply, a single zero switches the trade off whatever the others hold: 1 * 3
    // * 0 = 0.
    TradeStats PatchStats(const TradeStats& stats, const TradeStats& patch) override { return stats.Patch(patch); }
};

}  // namespace GameLogic::Modules::Trade
