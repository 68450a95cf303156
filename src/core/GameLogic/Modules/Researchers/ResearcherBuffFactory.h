#pragma once

#include "Balance/ResearcherData.h"
#include "GameLogic/Modules/Researchers/ResearcherBuff.h"
#include "TypedEntities/Level.h"

namespace GameLogic::Modules::Researchers {

// The buff of a researcher's level. With L the level (also as a big number):
//     value = ExpoMultiplier * ExpoGrowth^L + ((BasePower + CurveModifier * L) + UpgradePower * L^2)
// in exactly this grouping (the order decides the rounding), 0 at level 0, then times
// ResearchOutputRate for the Constant output type. The mode turns the value into the contribution:
// a production field (crit chance as value * 100), the trade payout, or chest statistics (the
// cards and soft multipliers 1 + value, or value as the bonus of each ModDataValues item).
class ResearcherBuffFactory final {
public:
    ResearcherBuffFactory() = delete;

    // A mode without a buff (PrimaryCurrencyOfflineBoost, or outside 0..8) is an
    // ArgumentOutOfRangeError; a chest-resource record that lists one item twice an ArgumentError.
    // The balance refuses both at load.
    static ResearcherBuff GetBuff(const Balance::ResearcherData& record, TypedEntities::Level level);
};

}  // namespace GameLogic::Modules::Researchers
