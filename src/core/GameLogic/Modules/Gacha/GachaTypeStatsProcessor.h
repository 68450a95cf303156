#pragma once

#include "Balance/Store/GachaData.h"
#include "GameLogic/Modules/Gacha/GachaStats.h"
#include "GameLogic/Modules/Stats/StatsProcessor.h"

namespace GameLogic::Modules::Gacha {

// The statistics of each chest type: one applier per GachaLootType (Normal, Premium, Fixed,
// Scripted, Epic), base GachaStats::Default. Patched by the rank's chest multipliers.
class GachaTypeStatsProcessor final
    : public Modules::Stats::StatsProcessor<Balance::Store::GachaLootType, GachaStatsRef> {
public:
    GachaTypeStatsProcessor();
};

}  // namespace GameLogic::Modules::Gacha
