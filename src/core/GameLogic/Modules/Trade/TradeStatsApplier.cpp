/*
 * Hands a trade's id and base multiplier to the generic applier, which keeps them.
 */
#include "GameLogic/Modules/Trade/TradeStatsApplier.h"

#include <utility>

namespace GameLogic::Modules::Trade {

TradeStatsApplier::TradeStatsApplier(TypedEntities::ItemId source, TradeStats baseStats)
    : StatsApplier(std::move(source), baseStats) {}

}  // namespace GameLogic::Modules::Trade
