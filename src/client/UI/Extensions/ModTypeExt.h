#pragma once

// ModTypeExt: the one number of a researcher's buff that belongs to its type, for the screens
// that show what a researcher gives.
//
// GetModTypeValue: types 0..5 read the trade or generator statistic of the type, 6 the cards
// multiplier times 100, 7 the soft-currency multiplier, 8 the first bonus of BonusPercent.
// A missing trade or generator record or statistic, no chest statistics or an empty BonusPercent is an
// InvalidOperationError "Nullable object must have a value."; type 9 a NotImplementedError
// "Primary oofline boost not implemented yet!"; any other type an ArgumentOutOfRangeError
// naming "type". TryGetModTypeValue gives no value in each of those cases instead.
//
// GetGeneratorStatValue: types 1..5 only, an absent statistic reads as zero; any other type is
// an ArgumentOutOfRangeError naming "type".

#include <optional>

#include "Balance/ResearcherData.h"
#include "BigNumbers/BigDouble.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStats.h"
#include "GameLogic/Modules/Researchers/ResearcherBuff.h"

namespace UI::Extensions {

struct ModTypeExt final {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    static BigDouble GetModTypeValue(Balance::ResearcherModeType type,
                                     const GameLogic::Modules::Researchers::ResearcherBuff& buff);
    static std::optional<BigDouble> TryGetModTypeValue(Balance::ResearcherModeType type,
                                                       const GameLogic::Modules::Researchers::ResearcherBuff& buff);
    static BigDouble GetGeneratorStatValue(Balance::ResearcherModeType type,
                                           const GameLogic::Modules::Generators::Stats::ProductionStats& buff);
};

}  // namespace UI::Extensions
