#pragma once

// GachaStats: the statistics of a chest (its multipliers and bonus resources).
//
// Chest statistics are shared as immutable objects (GachaStatsRef) and compared by identity, not
// by value: a stats applier that folds patches makes a new object on every refresh, so each
// refresh with at least one patch is announced, while an applier without patches keeps handing
// out its one base object.

#include <memory>
#include <utility>
#include <vector>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemId.h"

namespace GameLogic::Modules::Gacha {

struct GachaStats;
using GachaStatsRef = std::shared_ptr<const GachaStats>;

struct GachaStats {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    // Zero until set.
    BigDouble CardsMultiplier;
    BigDouble SoftMultiplier;
    BigDouble PointsMultiplier;
    BigDouble TrophyMultiplier;
    // The bonus resources, in the order in which each item was first added.
    std::vector<std::pair<TypedEntities::ItemId, BigDouble>> BonusPercent;

    // A new object: the four multipliers 1, no bonus.
    static GachaStatsRef Default();

    // A new object: each multiplier times the patch's; the bonuses of both, summed per item
    // (this object's items first). Neither operand changes.
    GachaStatsRef Patch(const GachaStats& patch) const;
};

}  // namespace GameLogic::Modules::Gacha
