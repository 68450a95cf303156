/*
 * Statistics are kept for industries and generators under their ids, and patches from named
 * sources are folded into them. A patch on an industry also changes the generators that belong to
 * it, before PatchStats returns. The tests read the folded values or subscribe to them, to check
 * the arithmetic, the order of notifications and the point where they stop.
 */
#include "GameLogic/Modules/Generators/Stats/ProductionStatsProcessor.h"

#include <gtest/gtest.h>

#include <optional>
#include <memory>
#include <vector>

namespace {

using Balance::CritData;
using Balance::GeneratorData;
using Balance::GeneratorType;
using Balance::IndustryData;
using GameLogic::Modules::Generators::Stats::ProductionStats;
using GameLogic::Modules::Generators::Stats::ProductionStatsProcessor;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// Without an industry the generator is reached by its own patches alone. Crit is always set to
// chance 5 and multiplier 3, the base that the sums below start from.
GeneratorData Generator(const char* id, std::optional<const char*> industry, GeneratorType type = GeneratorType::Manual) {
    GeneratorData row;
    row.Id = ItemId(id);
    row.GeneratorType = type;
    if (industry) row.IndustryId = ItemId(*industry);
    row.Crit = CritData{BigDouble(5), BigDouble(3)};
    return row;
}

IndustryData Industry(const char* id) {
    IndustryData industry;
    industry.Id = ItemId(id);
    return industry;
}

// The tables are declared before the processor because members are initialised in that order and
// it is built from them.
struct ProductionStatsProcessorTest : ::testing::Test {
    std::shared_ptr<std::vector<IndustryData>> industries =
        std::make_shared<std::vector<IndustryData>>(std::vector{Industry("mine"), Industry("farm")});
    std::shared_ptr<std::vector<GeneratorData>> generators = std::make_shared<std::vector<GeneratorData>>(std::vector{Generator("miner", "mine", GeneratorType::Automatic), Generator("digger", "mine"),
                                          Generator("lonely", std::nullopt)});
    ProductionStatsProcessor processor{industries, generators};

    // Industry and generator ids share this one lookup. The value is read anew on each call, so it
    // reflects the patches made so far.
    const ProductionStats& Stats(const char* id) { return processor.GetStats(ItemId(id)).Value(); }
};

TEST_F(ProductionStatsProcessorTest, StartsFromDefaultIndustriesAndTheGeneratorsRows) {
    EXPECT_EQ(Stats("mine"), ProductionStats::Default);
    EXPECT_EQ(Stats("farm"), ProductionStats::Default);
    EXPECT_EQ(Stats("digger"), ProductionStats::CreateStats((*generators)[1]));
    EXPECT_EQ(Stats("lonely"), ProductionStats::CreateStats((*generators)[2]));
}

// Both industry patches reach the miner: payout 2 * 1.5 = 3 and crit chance 5 + 2 = 7. Its own
// source doubles the speed, and the crit multiplier stays at the row's 3.
TEST_F(ProductionStatsProcessorTest, FoldsIndustryAndGeneratorSources) {
    // The worked example: boost and a researcher on the industry, a researcher on the generator.
    processor.PatchStats(ItemId("mine"), ItemId::Boost(), ProductionStats{.PayoutMultiplier = BigDouble(2)});
    processor.PatchStats(ItemId("mine"), ItemId("foreman"),
                         ProductionStats{.PayoutMultiplier = BigDouble(1.5), .CritChance = BigDouble(2)});
    processor.PatchStats(ItemId("miner"), ItemId("engineer"),
                         ProductionStats{.IsAutomated = true, .SpeedModifier = BigDouble(2)});

    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(Stats("miner"), (ProductionStats{true, BigDouble(2), BigDouble(3), BigDouble(7), BigDouble(3), BigDouble(1)}));
}

TEST_F(ProductionStatsProcessorTest, AnIndustryPatchReachesItsGeneratorsWithinTheCall) {
    std::vector<std::string> seen;
    Platform::Rx::DisposableList subscriptions;
    for (const char* id : {"miner", "digger", "lonely"}) {
        subscriptions += processor.GetStats(ItemId(id)).Subscribe([&seen, id](const ProductionStats& stats) {
            // Subscribing delivers the current value at once; the filter drops it, since the
            // payout is still 1 then.
            if (stats.PayoutMultiplier == BigDouble(2)) seen.push_back(id);
        });
    }
    processor.PatchStats(ItemId("mine"), ItemId::Boost(), ProductionStats{.PayoutMultiplier = BigDouble(2)});
    EXPECT_EQ(seen, (std::vector<std::string>{"miner", "digger"}));  // balance order; "lonely" has no industry

    processor.Dispose();  // industry statistics no longer reach the generators
    processor.PatchStats(ItemId("mine"), ItemId::Boost(), ProductionStats{.PayoutMultiplier = BigDouble(1)});
    // The same source replaces its patch, so the industry goes back to 1 instead of multiplying 2
    // by 1. The miner keeps 2 because the link was cut by Dispose, though patching itself still
    // works.
    EXPECT_EQ(Stats("mine").PayoutMultiplier, BigDouble(1));
    EXPECT_EQ(Stats("miner").PayoutMultiplier, BigDouble(2));
}

// Equal patches from different sources both count: 5 from the row plus 2 plus 2 makes 9.
TEST_F(ProductionStatsProcessorTest, CritChancesOfSeveralSourcesAddUp) {
    processor.PatchStats(ItemId("digger"), ItemId("a"), ProductionStats{.CritChance = BigDouble(2)});
    processor.PatchStats(ItemId("digger"), ItemId("b"), ProductionStats{.CritChance = BigDouble(2)});
    EXPECT_EQ(Stats("digger").CritChance, BigDouble(9));
}

// In a fold, automation that is on cannot be switched off by another patch. It goes off here
// because the source's earlier patch is replaced, so the result has to be folded afresh from the
// manual row and not on top of the last result.
TEST_F(ProductionStatsProcessorTest, AutomationFollowsTheLatestPatchOfItsSource) {
    processor.PatchStats(ItemId("digger"), ItemId("engineer"), ProductionStats{.IsAutomated = true});
    EXPECT_EQ(Stats("digger").IsAutomated, true);
    processor.PatchStats(ItemId("digger"), ItemId("engineer"), ProductionStats{.IsAutomated = false});
    EXPECT_EQ(Stats("digger").IsAutomated, false);
}

TEST_F(ProductionStatsProcessorTest, ARepeatedPatchNotifiesNobody) {
    int notifications = 0;
    auto subscription = processor.GetStats(ItemId("digger")).Subscribe([&](const ProductionStats&) { ++notifications; });
    const ProductionStats patch{.PayoutMultiplier = BigDouble(3)};
    processor.PatchStats(ItemId("digger"), ItemId("a"), patch);
    processor.PatchStats(ItemId("digger"), ItemId("a"), patch);
    processor.PatchStats(ItemId("mine"), ItemId("b"), ProductionStats::Default);  // no change reaches the generator
    // One call comes from subscribing and one from the first patch. The repeated patch and the
    // neutral industry patch leave the value as it was and add none.
    EXPECT_EQ(notifications, 2);
}

// An unknown industry or an absent crit stops construction, so no processor exists with half of
// its rows.
TEST_F(ProductionStatsProcessorTest, BadRowsFailConstruction) {
    const auto mine = std::make_shared<std::vector<IndustryData>>(std::vector{Industry("mine")});
    try {
        ProductionStatsProcessor processor(mine, std::make_shared<std::vector<GeneratorData>>(std::vector{Generator("miner", "nowhere")}));
        FAIL() << "expected an error";
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "No generator found for id nowhere");
    }
    // The industry is a known one here, so the absent crit is the only reason to fail.
    GeneratorData noCrit = Generator("miner", "mine");
    noCrit.Crit.reset();
    EXPECT_THROW(ProductionStatsProcessor(mine, std::make_shared<std::vector<GeneratorData>>(std::vector{noCrit})),
                 Platform::ArgumentNullError);
    ProductionStatsProcessor empty(nullptr, nullptr);  // absent tables hold nothing
    EXPECT_THROW((void)empty.GetStats(ItemId("mine")), Platform::KeyNotFoundError);
}

}  // namespace
