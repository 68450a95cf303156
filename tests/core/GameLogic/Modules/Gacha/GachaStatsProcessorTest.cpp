/*
 * Checks how patches reach the chest statistics, first per loot table and then per chest type.
 * Patches are applied under a target and a source key, and the result is read back through an
 * observable value. Subscribers hear of a refresh even if it changes nothing.
 */
#include "GameLogic/Modules/Gacha/GachaStatsProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameLogic/Modules/Gacha/GachaTypeStatsProcessor.h"

namespace {

using Balance::Store::GachaLootTableData;
using Balance::Store::GachaLootType;
using GameLogic::Modules::Gacha::GachaStats;
using GameLogic::Modules::Gacha::GachaStatsProcessor;
using GameLogic::Modules::Gacha::GachaStatsRef;
using GameLogic::Modules::Gacha::GachaTypeStatsProcessor;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

GachaLootTableData Table(const char* id) {
    GachaLootTableData table;
    table.Id = ItemId(id);
    return table;
}

// Builds a patch that changes only the card count: it starts from the neutral defaults, since a
// multiplier left at 0 would wipe out the value it is applied to.
GachaStatsRef CardsTimes(double factor) {
    auto stats = std::make_shared<GachaStats>(*GachaStats::Default());
    stats->CardsMultiplier = BigDouble(factor);
    return stats;
}

TEST(GachaStatsProcessorTest, OneApplierPerLootTable) {
    GachaStatsProcessor processor(std::make_shared<std::vector<GachaLootTableData>>(std::vector{Table("wooden"), Table("golden")}));
    processor.PatchStats(ItemId("golden"), ItemId("card"), CardsTimes(2));
    EXPECT_EQ(processor.GetStats(ItemId("golden")).Value()->CardsMultiplier, BigDouble(2));
    EXPECT_EQ(processor.GetStats(ItemId("wooden")).Value()->CardsMultiplier, BigDouble(1));
}

TEST(GachaStatsProcessorTest, EveryRefreshWithPatchesIsAnnounced) {
    GachaTypeStatsProcessor processor;
    int notifications = 0;
    auto subscription = processor.GetStats(GachaLootType::Premium).Subscribe([&](const GachaStatsRef&) { ++notifications; });
    const GachaStatsRef base = processor.GetStats(GachaLootType::Premium).Value();

    const GachaStatsRef patch = CardsTimes(3);
    processor.PatchStats(GachaLootType::Premium, GachaLootType::Premium, patch);
    processor.PatchStats(GachaLootType::Premium, GachaLootType::Premium, patch);  // the same values again

    // One call on subscribing and one for each patch make 3. The multiplier stays 3 rather than 3
    // x 3 = 9, because a patch under the same key replaces the earlier one.
    EXPECT_EQ(notifications, 3);
    EXPECT_EQ(processor.GetStats(GachaLootType::Premium).Value()->CardsMultiplier, BigDouble(3));
    EXPECT_EQ(base->CardsMultiplier, BigDouble(1));  // the base object is never changed
}

}  // namespace
