/*
 * Builds neutral chest statistics and folds one set onto another. Folds can be chained:
 * multipliers of 2 and 1.5 over the default give 3, while bonuses for one item add up.
 */
#include "GameLogic/Modules/Gacha/GachaStats.h"

namespace GameLogic::Modules::Gacha {

GachaStatsRef GachaStats::Default() {
    auto stats = std::make_shared<GachaStats>();
    // A fresh BigDouble is zero and would turn every later product into zero, so each multiplier
    // needs its neutral 1 here.
    stats->CardsMultiplier = BigDouble::One;
    stats->SoftMultiplier = BigDouble::One;
    stats->PointsMultiplier = BigDouble::One;
    stats->TrophyMultiplier = BigDouble::One;
    return stats;
}

GachaStatsRef GachaStats::Patch(const GachaStats& patch) const {
    auto result = std::make_shared<GachaStats>();
    result->CardsMultiplier = CardsMultiplier * patch.CardsMultiplier;
    result->SoftMultiplier = SoftMultiplier * patch.SoftMultiplier;
    result->PointsMultiplier = PointsMultiplier * patch.PointsMultiplier;
    result->TrophyMultiplier = TrophyMultiplier * patch.TrophyMultiplier;
    result->BonusPercent = BonusPercent;
    for (const auto& [item, bonus] : patch.BonusPercent) {
        // The search also covers items just appended, so an item listed twice in the patch is
        // still summed. Bonuses {A: 0.5} patched with {A: 0.25, B: 1} give {A: 0.75, B: 1}.
        auto found = result->BonusPercent.begin();
        while (found != result->BonusPercent.end() && !(found->first == item)) ++found;
        if (found == result->BonusPercent.end()) {
            result->BonusPercent.emplace_back(item, bonus);
        } else {
            found->second = found->second + bonus;
        }
    }
    return result;
}

}  // namespace GameLogic::Modules::Gacha
