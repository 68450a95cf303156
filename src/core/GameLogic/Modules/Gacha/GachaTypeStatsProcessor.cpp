/*
 * Registers a neutral applier for each listed loot type, without reading any balance data.
 */
#include "GameLogic/Modules/Gacha/GachaTypeStatsProcessor.h"

#include <memory>

#include "GameLogic/Modules/Gacha/GachaTypeStatsApplier.h"

namespace GameLogic::Modules::Gacha {

using Balance::Store::GachaLootType;

GachaTypeStatsProcessor::GachaTypeStatsProcessor() {
    // The list is written out by hand: a loot type added to the enum gets no applier until it is
    // named here too.
    for (const GachaLootType type : {GachaLootType::Normal, GachaLootType::Premium, GachaLootType::Fixed,
                                     GachaLootType::Scripted, GachaLootType::Epic}) {
        AddApplier(type, std::make_unique<GachaTypeStatsApplier>(type, GachaStats::Default()));
    }
}

}  // namespace GameLogic::Modules::Gacha
