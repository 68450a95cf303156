/*
 * Checks the keyed layer above the stats appliers: a processor holds one set of published stats
 * per target and passes a patch, labelled with its source, to the target named. The trade
 * processor takes its targets from a balance table and is used for routing, broadcast and error
 * cases. The gacha processor has an enumeration as its key and needs no table.
 */
#include "GameLogic/Modules/Stats/StatsProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameLogic/Modules/Gacha/GachaTypeStatsProcessor.h"
#include "GameLogic/Modules/Trade/TradeStatsProcessor.h"
#include "log/Log.h"

namespace {

using Balance::TradesData;
using Balance::Store::GachaLootType;
using GameLogic::Modules::Gacha::GachaStats;
using GameLogic::Modules::Gacha::GachaTypeStatsProcessor;
using GameLogic::Modules::Trade::TradeStats;
using GameLogic::Modules::Trade::TradeStatsProcessor;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// Sets only the resource, which serves as the target's key; the other fields keep their defaults.
// The order of the list becomes the order of the targets.
std::shared_ptr<const std::vector<TradesData>> Trades(std::initializer_list<const char*> resources) {
    auto trades = std::make_shared<std::vector<TradesData>>();
    for (const char* resource : resources) {
        trades->emplace_back();
        trades->back().Resource = ItemId(resource);
    }
    return trades;
}

TEST(StatsProcessorTest, RoutesPatchesToTheirTarget) {
    // "Wood" is found below as "wood", because an ItemId does not keep the case of its text.
    TradeStatsProcessor processor(Trades({"Wood", "stone"}));
    processor.PatchStats(ItemId("wood"), ItemId("card"), TradeStats{BigDouble(3)});

    EXPECT_EQ(processor.GetStats(ItemId("wood")).Value(), TradeStats{BigDouble(3)});
    EXPECT_EQ(processor.GetStats(ItemId("stone")).Value(), TradeStats::Default);
}

TEST(StatsProcessorTest, AnUnknownTargetFailsToReadAndIsOnlyWarnedAboutWhenPatched) {
    TradeStatsProcessor processor(Trades({"wood"}));
    try {
        (void)processor.GetStats(ItemId("Iron"));
        FAIL() << "expected an error";
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "No generator found for id iron");
    }

    // Opened after the failed read, so it captures only what the patch logs.
    Platform::ScopedLogCapture log;
    processor.PatchStats(ItemId("iron"), ItemId("card"), TradeStats{BigDouble(3)});
    EXPECT_EQ(log.Lines(), (std::vector<Platform::LogLine>{{Platform::LogLevel::Warning, "No generator found for id iron"}}));
    // The patch for the unknown target is dropped and does not spill over to another one.
    EXPECT_EQ(processor.GetStats(ItemId("wood")).Value(), TradeStats::Default);
}

TEST(StatsProcessorTest, EnumerationKeysAreNamedInMessages) {
    using GameLogic::Modules::Stats::StatsKeyText;
    EXPECT_EQ(StatsKeyText(GachaLootType::Epic), "Epic");
    // No enumerator has the value 9, so the text falls back to the number.
    EXPECT_EQ(StatsKeyText(static_cast<GachaLootType>(9)), "9");

    GachaTypeStatsProcessor processor;  // every loot type has its applier
    for (auto type : {GachaLootType::Normal, GachaLootType::Premium, GachaLootType::Fixed, GachaLootType::Scripted,
                      GachaLootType::Epic}) {
        EXPECT_NO_THROW((void)processor.GetStats(type));
    }
}

TEST(StatsProcessorTest, PatchAllItemsReachesEveryTargetInOrder) {
    TradeStatsProcessor processor(Trades({"wood", "stone", "iron"}));
    std::vector<std::string> order;
    // Holds the subscriptions until the end of the test, so that they are still in place when the
    // patch goes out.
    Platform::Rx::DisposableList subscriptions;
    for (const char* id : {"wood", "stone", "iron"}) {
        subscriptions += processor.GetStats(ItemId(id)).Subscribe([&order, id](const TradeStats& stats) {
            // Subscribing delivers the default stats at once; the filter leaves them out, so only
            // the patch adds to the order. The id is captured by value because the loop variable
            // changes.
            if (stats.PayoutMultiplier == BigDouble(5)) order.push_back(id);
        });
    }
    processor.PatchAllItems(ItemId("rank"), TradeStats{BigDouble(5)});
    EXPECT_EQ(order, (std::vector<std::string>{"wood", "stone", "iron"}));
}

TEST(StatsProcessorTest, TwoTargetsOfOneKeyFailConstruction) {
    // Both spellings give the same ItemId, so the second entry would claim a key already in use.
    EXPECT_THROW(TradeStatsProcessor(Trades({"wood", "WOOD"})), Platform::ArgumentError);
    // A null table is accepted by the constructor and gives a processor without targets; the error
    // comes from GetStats.
    EXPECT_THROW((void)TradeStatsProcessor(nullptr).GetStats(ItemId("wood")), Platform::KeyNotFoundError);  // absent table
}

}  // namespace
