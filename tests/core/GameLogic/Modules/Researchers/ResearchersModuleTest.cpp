/*
 * Drives a researchers module against real statistics processors and checks how cards become
 * levels and how levels become patches on generators, trades and chests. A test may first edit the
 * balance records, level costs or saves; Make then builds a fresh resource module over the saves
 * and hands it to the researchers module with the three processors. Cards given afterwards travel
 * from the resource module to the researcher, and the tests read the outcome from the processors,
 * which fixture and module share. Further tests cover lookups and the gaps in the data that make
 * the build throw.
 */
#include "GameLogic/Modules/Researchers/ResearchersModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Modules/Gacha/GachaStatsProcessor.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStatsProcessor.h"
#include "GameLogic/Modules/Researchers/ResearchersFixture.h"
#include "GameLogic/Modules/Trade/TradeStatsProcessor.h"
#include "errors/Error.h"
#include "log/Log.h"
#include "support/FakeRankModule.h"

namespace {

using namespace ResearchersTests;
using Balance::Rarity;
using Balance::ResearcherModeType;
using GameLogic::Modules::Generators::Stats::ProductionStats;
using GameLogic::Modules::Researchers::ResearchersModule;
using TypedEntities::Level;

// Value 1 + level: BasePower 1, CurveModifier 1.
Balance::ResearcherData Rising(const char* id, ResearcherModeType mode, std::vector<const char*> targets) {
    // The value is 2 at level 1 and 3 at level 2, so a statistic tells which level's patch it
    // carries.
    auto record = Record(id, mode, std::move(targets));
    record.CurveModifier = BigDouble(1);
    return record;
}

Balance::GeneratorData Mine() {
    Balance::GeneratorData mine;
    mine.Id = ItemId("mine");
    // Manual, so the automated flag starts out false and a manager's patch is what turns it on.
    mine.GeneratorType = Balance::GeneratorType::Manual;
    mine.Crit = Balance::CritData{BigDouble(0), BigDouble(1)};
    return mine;
}

Balance::Store::GachaLootTableData Chest(const char* id) {
    Balance::Store::GachaLootTableData chest;
    chest.Id = ItemId(id);
    return chest;
}

Balance::TradesData Trade(const char* id) {
    Balance::TradesData trade;
    trade.Resource = ItemId(id);
    return trade;
}

// A world's three processors over one manual generator "mine", one chest table "normal_chest" and
// one trade "copper"; the balance lists a payout researcher for the mine before its manager.
struct ResearchersModuleTest : ::testing::Test {
    Saves saves;
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>(1);
    std::shared_ptr<GameLogic::Modules::Generators::Stats::ProductionStatsProcessor> production =
        std::make_shared<GameLogic::Modules::Generators::Stats::ProductionStatsProcessor>(
            std::make_shared<const std::vector<Balance::IndustryData>>(),
            std::make_shared<const std::vector<Balance::GeneratorData>>(std::vector{Mine()}));
    std::shared_ptr<GameLogic::Modules::Gacha::GachaStatsProcessor> chests =
        std::make_shared<GameLogic::Modules::Gacha::GachaStatsProcessor>(
            std::make_shared<const std::vector<Balance::Store::GachaLootTableData>>(
                std::vector{Chest("normal_chest")}));
    std::shared_ptr<GameLogic::Modules::Trade::TradeStatsProcessor> trades =
        std::make_shared<GameLogic::Modules::Trade::TradeStatsProcessor>(
            std::make_shared<const std::vector<Balance::TradesData>>(std::vector{Trade("copper")}));
    // Tests pick records by position (records[1] is foreman, records[3] is lucky) and expect the
    // module to list them in this order. No processor here holds the target "nowhere".
    std::vector<Balance::ResearcherData> records{
        Rising("boss", ResearcherModeType::GeneratorPayoutMultiplier, {"mine"}),
        Rising("foreman", ResearcherModeType::GenManagerAndSpeedMult, {"mine", "nowhere"}),
        Rising("broker", ResearcherModeType::TradePayoutMultiplier, {"copper"}),
        Rising("lucky", ResearcherModeType::GachaCardsPayoutMultiplier, {"normal_chest"})};
    // Covers the common rarity, which Record gives by default; a record whose rarity has no entry
    // fails the build.
    std::vector<Balance::ResearcherRankData> costs{Costs()};
    std::shared_ptr<Balance::MiscData> misc = std::make_shared<Balance::MiscData>();
    // Null until Make runs, so Give may be called only after it.
    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources;

    ResearchersModuleTest() {
        // Must name the item of which Saves holds 100, because the upgrade to level 2 is paid with
        // 10 of it.
        misc->SoftCurrencyId = ItemId("cash");
        // A researcher without a saved level fails the build, so each record gets one here.
        for (const auto& record : records) saves.Add(record);
    }

    // Copies records and costs as they stand, so later edits to them do not reach the module;
    // saved levels, misc and the processors are shared by pointer. Each call replaces resources,
    // and the module gets that same object, which is how cards added through Give reach it.
    std::unique_ptr<ResearchersModule> Make() {
        resources = saves.Resources();
        return std::make_unique<ResearchersModule>(
            std::make_shared<const std::vector<Balance::ResearcherData>>(records),
            std::make_shared<const std::vector<Balance::ResearcherRankData>>(costs), saves.levels, resources, rank, misc,
            production, chests, trades);
    }

    void Give(const char* id, double cards) { resources->AddAmount(ItemId(id), BigDouble(cards)); }
    const ProductionStats& MineStats() const { return production->GetStats(ItemId("mine")).Value(); }
    BigDouble CopperPayout() const { return trades->GetStats(ItemId("copper")).Value().PayoutMultiplier; }
    BigDouble ChestCards() const { return chests->GetStats(ItemId("normal_chest")).Value()->CardsMultiplier; }
};

TEST_F(ResearchersModuleTest, PatchesEveryTargetFromLevelOneAndReplacesThePatchAtEachLevel) {
    Platform::ScopedLogCapture log;
    auto module = Make();
    // At level 0 nothing is patched: the manual mine is not automated.
    EXPECT_FALSE(*MineStats().IsAutomated);
    EXPECT_EQ(CopperPayout(), BigDouble(1));
    EXPECT_EQ(ChestCards(), BigDouble(1));

    // The first card lifts foreman from level 0 to 1 without an Upgrade call; three are given so
    // that the 2 cards for level 2 are at hand below.
    Give("foreman", 3);
    Give("broker", 1);
    Give("lucky", 1);
    // Level 1, value 2: in production, trade and chest statistics, keyed by each researcher.
    EXPECT_TRUE(*MineStats().IsAutomated);
    EXPECT_EQ(*MineStats().SpeedModifier, BigDouble(2));
    EXPECT_EQ(CopperPayout(), BigDouble(2));
    // The value 2 that gives copper a payout of 2 gives the chest 3, its starting 1 plus 2.
    EXPECT_EQ(ChestCards(), BigDouble(3));
    // The target no processor holds is passed by with a warning.
    ASSERT_FALSE(log.Lines().empty());
    // Foreman's warning is still the last line because broker and lucky, who get their cards
    // later, name targets that exist.
    EXPECT_NE(log.Lines().back().Text.find("nowhere"), std::string::npos);

    // Level 2, value 3, replaces the level-1 patch instead of multiplying with it.
    ASSERT_TRUE(module->GetResearcher(ItemId("foreman"))->Upgrade());
    // Had the patches of levels 1 and 2 been stacked, this would read 2 * 3 = 6.
    EXPECT_EQ(*MineStats().SpeedModifier, BigDouble(3));
    EXPECT_EQ(*MineStats().PayoutMultiplier, BigDouble(1));  // the payout researcher holds no card
}

TEST_F(ResearchersModuleTest, CardsHeldInTheSaveArePatchedDuringTheBuild) {
    // Overwrites the fixture's entry: the saved level is still 0 but a card is held, so the module
    // must raise the level while it is being built, with no change of amount to prompt it.
    saves.Add(records[1], 0, 1);
    auto module = Make();
    EXPECT_EQ(module->GetResearcher(ItemId("foreman"))->Level().Value(), Level::One());
    EXPECT_TRUE(*MineStats().IsAutomated);
    EXPECT_EQ(*MineStats().SpeedModifier, BigDouble(2));
}

TEST_F(ResearchersModuleTest, FindsResearchersByIdAndTheGeneratorTheyRun) {
    auto module = Make();
    std::vector<std::string> order;
    for (const auto& researcher : module->Researchers()) order.push_back(researcher->Id().ToString());
    EXPECT_EQ(order, (std::vector<std::string>{"boss", "foreman", "broker", "lucky"}));

    // The manager, not the payout researcher listed first for the same generator.
    EXPECT_EQ(module->GetResearcherForItem(ItemId("mine"))->Id(), ItemId("foreman"));
    // Broker targets copper but runs no generator: this lookup answers with the invalid id, the
    // next one throws.
    EXPECT_EQ(module->GetResearcherForGenerator(ItemId("copper")), ItemId::Invalid());
    EXPECT_THROW(module->GetResearcherForItem(ItemId("copper")), Platform::KeyNotFoundError);

    std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> found;
    // The capital letter is deliberate: ids match whatever their case.
    EXPECT_TRUE(module->TryGetResearcher(ItemId("Broker"), found));
    EXPECT_EQ(found->Id(), ItemId("broker"));
    EXPECT_FALSE(module->TryGetResearcher(ItemId("nobody"), found));
    // A failed lookup clears the output, which still held broker from the call before.
    EXPECT_FALSE(found);
    try {
        module->GetResearcher(ItemId("nobody"));
        FAIL() << "expected a KeyNotFoundError";
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "No researcher nobody registered");
    }
}

TEST_F(ResearchersModuleTest, BalanceAndSaveGapsFailTheBuild) {
    costs = {Costs(Rarity::RareCard)};
    EXPECT_THROW(Make(), Platform::KeyNotFoundError);  // no level costs of the common rarity
    // Two entries for one rarity are refused; neither wins over the other.
    costs = {Costs(), Costs()};
    EXPECT_THROW(Make(), Platform::ArgumentError);
    // Each gap is closed before the next is opened, so that every failure has one cause.
    costs = {Costs()};
    saves.levels->erase(ItemId("lucky"));
    EXPECT_THROW(Make(), Platform::KeyNotFoundError);
    saves.Add(records[3]);
    misc.reset();
    EXPECT_THROW(Make(), Platform::InvalidOperationError);
    // misc is still null from the step above, and the build passes all the same.
    records.clear();
    EXPECT_NO_THROW(Make());  // a world without researchers needs none of it
}

}  // namespace
