#pragma once

// What one researcher level contributes: production statistics for the production modes, trade
// statistics for the trade payout, chest statistics for the chest modes.

#include <optional>

#include "GameLogic/Modules/Gacha/GachaStats.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStats.h"
#include "GameLogic/Modules/Trade/TradeStats.h"
#include "TypedEntities/ItemQuantity.h"

namespace GameLogic::Modules::Researchers {

struct ResearcherBuff {
    std::optional<Generators::Stats::ProductionStats> Generator = std::nullopt;
    std::optional<Trade::TradeStats> Trade = std::nullopt;
    Gacha::GachaStatsRef Gacha = nullptr;  // empty unless a chest mode
    std::optional<Balance::ItemQuantity> ResourceBuf = std::nullopt;

    // Field by field; chest statistics by identity, as everywhere else.
    bool operator==(const ResearcherBuff&) const = default;
};

}  // namespace GameLogic::Modules::Researchers
