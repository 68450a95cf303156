/*
 * Checks the neutral starting value of the chest statistics and the rule for combining two of
 * them: multipliers multiply, bonus percentages add up by item. Combining builds a new object, so
 * its inputs can be shared.
 */
#include "GameLogic/Modules/Gacha/GachaStats.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using GameLogic::Modules::Gacha::GachaStats;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using Bonus = std::vector<std::pair<ItemId, BigDouble>>;

TEST(GachaStatsTest, DefaultIsNeutralAndNewEachTime) {
    const auto first = GachaStats::Default();
    EXPECT_EQ(first->CardsMultiplier, BigDouble(1));
    EXPECT_EQ(first->TrophyMultiplier, BigDouble(1));
    EXPECT_TRUE(first->BonusPercent.empty());
    // The pointers are compared, not the contents: each call makes its own object, so changing one
    // cannot reach another holder.
    EXPECT_NE(first, GachaStats::Default());
    EXPECT_EQ(GachaStats{}.SoftMultiplier, BigDouble(0));
}

TEST(GachaStatsTest, PatchMultipliesAndMergesBonusesWithoutChangingEitherSide) {
    GachaStats a = *GachaStats::Default();
    a.CardsMultiplier = BigDouble(2);
    a.BonusPercent = {{ItemId("gold"), BigDouble(10)}, {ItemId("wood"), BigDouble(1)}};
    GachaStats b = *GachaStats::Default();
    b.CardsMultiplier = BigDouble(3);
    b.PointsMultiplier = BigDouble(4);
    b.BonusPercent = {{ItemId("stone"), BigDouble(7)}, {ItemId("gold"), BigDouble(5)}};

    const auto result = a.Patch(b);

    EXPECT_EQ(result->CardsMultiplier, BigDouble(6));
    EXPECT_EQ(result->SoftMultiplier, BigDouble(1));
    EXPECT_EQ(result->PointsMultiplier, BigDouble(4));
    // Gold is on both sides and adds up, 10 + 5 = 15, in its place from a; stone, found only in b,
    // goes to the end.
    EXPECT_EQ(result->BonusPercent,
              (Bonus{{ItemId("gold"), BigDouble(15)}, {ItemId("wood"), BigDouble(1)}, {ItemId("stone"), BigDouble(7)}}));
    EXPECT_EQ(a.CardsMultiplier, BigDouble(2));
    EXPECT_EQ(a.BonusPercent.size(), 2u);
    EXPECT_EQ(b.BonusPercent[1].second, BigDouble(5));
}

}  // namespace
