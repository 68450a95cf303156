#include "GameLogic/Modules/Gacha/GachaModule.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/EnumText.h"
#include "GameLogic/Modules/Gacha/GachaStatsProcessor.h"
#include "GameLogic/Modules/Gacha/GachaTypeStatsProcessor.h"
#include "GameLogic/StateFactory.h"
#include "Utils/Random/ScriptedRandomProvider.h"
#include "errors/Error.h"
#include "log/Log.h"
#include "support/FakeResearchersQueries.h"
#include "support/FakeRankModule.h"
#include "support/TestWorld.h"

namespace {

using Balance::Rarity;
using Balance::Store::GachaLootTableData;
using Balance::Store::GachaLootType;
using Balance::Store::GachaScriptData;
using GameLogic::Modules::Gacha::GachaModule;
using GameLogic::Modules::Gacha::GachaRewardEstimation;
using GameLogic::Modules::Gacha::GachaStats;
using GameLogic::Modules::Gacha::IGachaReward;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

GachaLootTableData Table(const char* id, GachaLootType type, double cards) {
    GachaLootTableData table;
    table.Id = ItemId(id);
    table.Type = type;
    table.CommonCardWeight = BigDouble(cards);
    return table;
}

std::vector<std::string> Texts(const IGachaReward& reward) {
    std::vector<std::string> texts;
    for (const auto& item : reward.Items()) texts.push_back(item.Resource().ToString() + " " + item.Qty().ToString());
    return texts;
}

std::vector<std::string> Texts(const std::vector<GachaRewardEstimation>& rows) {
    std::vector<std::string> texts;
    for (const auto& row : rows) {
        std::string text = GameLogic::EnumText(row.Type) + " " + row.RewardId;
        for (const auto& [name, value] : {std::pair{" min ", row.MinValue}, {" max ", row.MaxValue},
                                          {" value ", row.Value}, {" chance ", row.Chance}}) {
            if (!value) continue;
            text += name;
            text += value->ToString();
        }
        texts.push_back(text);
    }
    return texts;
}

// Chests of every kind over researchers whose availability a test sets: three common, two rare,
// one epic and one legendary by default. The generators come from a small world in which two
// mines make gold. Every draw is scripted; a draw the script does not hold fails the test.
//
// The stack splits: common cards in 2 stacks from 1 card and in 3 from 6; rare cards in 2 from 2
// and 3 from 6; epic cards in 2 from 2; legendary cards always in one.
struct GachaModuleTest : ::testing::Test {
    CoreTests::TestWorld world;
    std::shared_ptr<GameLogic::Modules::Generators::GeneratorsModule> generators;
    std::shared_ptr<CoreTests::FakeResearchersQueries> queries = std::make_shared<CoreTests::FakeResearchersQueries>();
    std::shared_ptr<Utils::Random::ScriptedRandomProvider> random =
        std::make_shared<Utils::Random::ScriptedRandomProvider>(std::initializer_list<double>{});
    std::shared_ptr<PlayerState::SpecOps::SpecOpsState> specOps = std::make_shared<PlayerState::SpecOps::SpecOpsState>();
    std::vector<GachaLootTableData> tables;
    std::vector<GachaScriptData> scripts;
    std::vector<Balance::Store::GachaStackSplitData> splits;
    Balance::MiscData misc;
    std::shared_ptr<GameLogic::Modules::Gacha::GachaTypeStatsProcessor> typeStats =
        std::make_shared<GameLogic::Modules::Gacha::GachaTypeStatsProcessor>();
    std::shared_ptr<GameLogic::Modules::Gacha::GachaStatsProcessor> chestStats;

    GachaModuleTest() {
        world.state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*world.balance, *world.clock));
        (*world.state->MainWorld->Resources)[ItemId("mine")] = BigDouble(2);
        generators = world.Build().Resolve<GameLogic::Modules::Generators::GeneratorsModule>();

        queries->Set(Rarity::CommonCard, {ItemId("c1"), ItemId("c2"), ItemId("c3")});
        queries->Set(Rarity::RareCard, {ItemId("r1"), ItemId("r2")});
        queries->Set(Rarity::EpicCard, {ItemId("e1")});
        queries->Set(Rarity::LegendaryCard, {ItemId("l1")});
        specOps->IsEnabled = true;

        GachaLootTableData oak = Table("oak", GachaLootType::Normal, 7);
        oak.RareCardWeight = BigDouble(2);
        oak.EpicCardWeight = BigDouble(7);
        oak.SoftCurrencyMin = BigDouble(10);
        oak.SoftCurrencyMax = BigDouble(20);
        oak.PointsMin = BigDouble(5);
        oak.PointsMax = BigDouble(5);
        oak.TrophyMin = BigDouble(2);
        oak.TrophyMax = BigDouble(4);
        GachaLootTableData stats = Table("stats", GachaLootType::Normal, 4);
        stats.SoftCurrencyMin = stats.SoftCurrencyMax = BigDouble(10);
        GachaLootTableData charter = stats;
        charter.Id = ItemId("charter");
        charter.Type = GachaLootType::Fixed;
        GachaLootTableData legend = Table("legend", GachaLootType::Premium, 2);
        legend.LegendaryCardWeight = BigDouble(1);
        tables = {oak, stats, charter, Table("plain", GachaLootType::Epic, 3), legend,
                  Table("tutorial", GachaLootType::Scripted, 3), Table("orphan", GachaLootType::Scripted, 3)};

        GachaScriptData script;
        script.GachaId = ItemId("tutorial");
        script.MimicGachaId = ItemId("oak");
        script.Points = BigDouble(4);
        script.Card = {{ItemId("c1"), BigDouble(2)}, {ItemId("r1"), BigDouble(1)}, {ItemId("e1"), BigDouble(3)},
                       {ItemId("r2"), BigDouble(1)}};
        scripts = {script};

        splits = {{3, 6, 6, std::nullopt}, {2, 1, 2, 2}};

        misc.SoftCurrencyId = ItemId("cash");
        misc.HardCurrencyId = ItemId("hardcurrency");
        misc.SpecOpsTokenId = ItemId("bptoken");
        misc.EventToken = ItemId("eventtoken");
        misc.ExtraResChance = BigDouble(0.5);
    }

    std::shared_ptr<GachaModule> Make() {
        if (!chestStats) chestStats = std::make_shared<GameLogic::Modules::Gacha::GachaStatsProcessor>(
                             std::make_shared<const std::vector<GachaLootTableData>>(tables));
        return std::make_shared<GachaModule>(
            std::make_shared<const std::vector<GachaScriptData>>(scripts),
            std::make_shared<const std::vector<GachaLootTableData>>(tables),
            std::make_shared<const Balance::MiscData>(misc),
            std::make_shared<const std::vector<Balance::Store::GachaStackSplitData>>(splits), typeStats, chestStats,
            std::make_shared<CoreTests::FakeRankModule>(), random, queries, specOps, generators);
    }

    static GachaStats Multipliers(double cards, double soft) {
        GachaStats stats = *GachaStats::Default();
        stats.CardsMultiplier = BigDouble(cards);
        stats.SoftMultiplier = BigDouble(soft);
        return stats;
    }
};

TEST_F(GachaModuleTest, RollsAChestInTheOrderOfItsDraws) {
    // "oak": soft 10..20 and event tokens 2..4 drawn, battle-pass tokens 5..5 not drawn; 7 cards, of
    // which 7 / 2 = 3.5 rare and 7 / 7 = 1 epic, no legendary weight.
    struct Case {
        const char* Name;
        bool BattlePass;
        std::initializer_list<double> Draws;
        std::vector<std::string> Items;
    };
    const Case cases[] = {
        // soft, tokens; rare 0.5 <= 0.5 gives 4, epic 1, legendary 0; stacks: l1 0 (pick); e1 1 (pick);
        // rare 4 in 2 stacks: floor(0.75 x (4 - 2)) = 1 to r2, 3 to r1; common 2 in 2: floor(0.9 x 0) = 0
        // to c3, 2 to c1. Entries of 0 are left out.
        {"fractions missed and hit", true, {15.7, 3.5, 0.5, 0.3, 0.9, 0, 0, 0.75, 1, 0, 0.9, 2, 0},
         {"cash 15", "bptoken 5", "eventtoken 3", "c1 2", "r2 1", "r1 3", "e1 1"}},
        // rare 0.6 > 0.5 gives 3; a draw of exactly 0 adds a card on a fraction of 0 (epic 2, legendary
        // 1). The last common card: 2 stacks of 1 card, the first floor(0.5 x (1 - 2)) = -1 becomes 0,
        // so the stacks add up to the 7 cards.
        {"fractions of zero and a stack below its split", true, {10, 2, 0.6, 0, 0, 0, 0, 1, 0, 0, 0.5, 0, 0},
         {"cash 10", "bptoken 5", "eventtoken 2", "c2 1", "r1 1", "r2 2", "e1 2", "l1 1"}},
        {"no battle pass, no tokens", false, {15.7, 3.5, 0.5, 0.3, 0.9, 0, 0, 0.75, 1, 0, 0.9, 2, 0},
         {"cash 15", "eventtoken 3", "c1 2", "r2 1", "r1 3", "e1 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        specOps->IsEnabled = c.BattlePass;
        random->Push(c.Draws);
        const auto reward = Make()->GetReward(ItemId("oak"));
        EXPECT_EQ(reward->Id(), ItemId("oak"));
        EXPECT_EQ(Texts(*reward), c.Items);
        EXPECT_EQ(random->Remaining(), 0u);
    }
}

TEST_F(GachaModuleTest, TheChestsOwnStatisticsCountOnceAsThePreviewShows) {
    // The type's rank patch doubles cards and triples soft currency; a researcher adds x1.5 cards,
    // x2 soft currency and half an hour of gold to "stats" and "charter".
    typeStats->PatchStats(GachaLootType::Normal, GachaLootType::Normal,
                          std::make_shared<const GachaStats>(Multipliers(2, 3)));
    auto module = Make();
    GachaStats own = Multipliers(1.5, 2);
    own.BonusPercent = {{ItemId("gold"), BigDouble(0.5)}};
    for (const char* chest : {"stats", "charter"})
        chestStats->PatchStats(ItemId(chest), ItemId("r9"), std::make_shared<const GachaStats>(own));

    // 4 x 2 x 1.5 = 12 cards and 10 x 3 x 2 = 60 soft currency, not 18 and 120.
    EXPECT_EQ(Texts(module->EstimateRewardsRough(ItemId("stats"))),
              (std::vector<std::string>{"Researcher any value 12", "Resources cash min 60 max 60", "Resources bptoken"}));
    // The bonus draw 0.5 pays; no fraction; 12 common cards in 3 stacks: floor(0.5 x 9) = 4,
    // floor(0.4 x (8 - 3)) = 2, then 6.
    random->Push({0.5, 0.5, 0.5, 0.5, 0, 0, 0, 0.5, 0, 0.4, 0, 0});
    const auto rolled = module->GetReward(ItemId("stats"));
    const BigDouble perSecond = generators->GetGeneratorForResource(ItemId("gold"))->ProductionPerSecond().Value().Qty();
    ASSERT_TRUE(perSecond > BigDouble::Zero);
    EXPECT_EQ(Texts(*rolled), (std::vector<std::string>{"cash 60", "gold " + (perSecond * BigDouble(1800)).ToString(),
                                                        "c1 4", "c2 2", "c3 6"}));

    // A Fixed chest rolls with multipliers of 1 but keeps the bonus; a draw above the chance pays none.
    random->Push({0.6, 0.5, 0.5, 0.5, 0, 0, 0, 0.5, 0, 0});
    EXPECT_EQ(Texts(*module->GetReward(ItemId("charter"))), (std::vector<std::string>{"cash 10", "c1 1", "c2 3"}));
    EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(GachaModuleTest, CardsOfARarityWithoutResearchersFallToOneThatHasThem) {
    using Available = std::map<Rarity, std::vector<ItemId>>;
    struct Case {
        const char* Name;
        Available Researchers;
        const char* Chest;
        std::initializer_list<double> Draws;
        std::vector<std::string> Items;
        std::vector<std::string> Log;
    };
    const Case cases[] = {
        // 2 legendary cards (2 / 1, fraction 0 missed) and no legendary researcher: the common take them.
        {"to the common cards", {{Rarity::CommonCard, {ItemId("c1")}}}, "legend", {0.5, 0.5, 0.5, 0}, {"c1 2"}, {}},
        // No common researcher: the 3 common cards go to the epic one (there is no rare one either).
        {"to the lowest rarity", {{Rarity::EpicCard, {ItemId("e1")}}, {Rarity::LegendaryCard, {ItemId("l1")}}}, "plain",
         {0.5, 0.5, 0.5, 0, 0, 0}, {"e1 3"},
         {"No common researcher is available; the common cards of chest plain go to one of rarity EpicCard"}},
        {"dropped", {}, "plain", {0.5, 0.5, 0.5}, {}, {"No researcher is available; the 3 cards of chest plain are dropped"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        queries->available = c.Researchers;
        random->Push(c.Draws);
        Platform::ScopedLogCapture log;
        EXPECT_EQ(Texts(*Make()->GetReward(ItemId(c.Chest))), c.Items);
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) lines.push_back(line.Text);
        EXPECT_EQ(lines, c.Log);
        EXPECT_EQ(random->Remaining(), 0u);
    }
}

TEST_F(GachaModuleTest, AScriptedChestGivesItsScriptShownAsItsMimic) {
    auto module = Make();
    // Nothing is drawn; the soft currency stays though it is zero, the tokens need the battle pass.
    EXPECT_EQ(module->GetReward(ItemId("tutorial"))->Id(), ItemId("oak"));
    EXPECT_EQ(Texts(*module->GetReward(ItemId("tutorial"))),
              (std::vector<std::string>{"cash 0", "bptoken 4", "c1 2", "r1 1", "e1 3", "r2 1"}));
    specOps->IsEnabled = false;
    EXPECT_EQ(Texts(*module->GetReward(ItemId("tutorial"))),
              (std::vector<std::string>{"cash 0", "c1 2", "r1 1", "e1 3", "r2 1"}));
    EXPECT_EQ(module->GetMimicId(ItemId("tutorial")), ItemId("oak"));
    EXPECT_EQ(module->GetMimicId(ItemId("oak")), ItemId("oak"));
    EXPECT_EQ(module->GetMimicId(ItemId("nothing")), ItemId("nothing"));

    const auto expectError = [](auto call, const char* message) {
        try {
            call();
            ADD_FAILURE() << "no error, expected " << message;
        } catch (const Platform::Error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    };
    expectError([&] { module->GetReward(ItemId("orphan")); }, "No Gacha script with id orphan");
    expectError([&] { module->CalculateRewards(*GachaStats::Default(), tables[5]); },
                "Scripted gacha is not calculatable for rewards!");
    expectError([&] { module->GetReward(ItemId("nothing")); }, "Gacha nothing without loot table!");
    expectError([&] { module->EstimateCards(ItemId("nothing")); }, "Gacha nothing without loot table!");
    expectError([&] { module->EstimateRewardsRough(ItemId("nothing")); }, "Gacha nothing without loot table!");
    expectError([&] { module->EstimateRewards(ItemId("nothing")); }, "Gacha nothing without loot table!");

    tables.push_back(tables[0]);
    expectError([&] { Make(); }, "An item with the same key has already been added. Key: oak");
}

TEST_F(GachaModuleTest, PreviewsOfRolledAndScriptedChests) {
    auto module = Make();
    // 3.5 rare and 1 epic of 7 cards; a fraction of 0 has no chance row.
    EXPECT_EQ(Texts(module->EstimateCards(ItemId("oak"))),
              (std::vector<std::string>{"ResearcherByRarity RareCard value 3", "ResearcherByRarity EpicCard value 1",
                                        "ResearcherByRarity LegendaryCard value 0",
                                        "ResearcherByRarity RareCard chance 0.5"}));
    // The script's cards of each rarity but common, in order of first appearance.
    EXPECT_EQ(Texts(module->EstimateCards(ItemId("tutorial"))),
              (std::vector<std::string>{"ResearcherByRarity RareCard value 2", "ResearcherByRarity EpicCard value 3"}));
    // Equal token bounds give a value, a range a minimum and a maximum; no hard currency bounds, no row.
    EXPECT_EQ(Texts(module->EstimateRewardsRough(ItemId("oak"))),
              (std::vector<std::string>{"Researcher any value 7", "Resources cash min 10 max 20",
                                        "Resources bptoken value 5", "Resources eventtoken min 2 max 4"}));
    EXPECT_EQ(Texts(module->EstimateRewards(ItemId("oak"))),
              (std::vector<std::string>{"Resources cash min 10 max 20", "Resources hardcurrency",
                                        "Resources bptoken min 5 max 5", "Resources eventtoken min 2 max 4"}));
    specOps->IsEnabled = false;
    EXPECT_EQ(Texts(module->EstimateRewardsRough(ItemId("oak"))),
              (std::vector<std::string>{"Researcher any value 7", "Resources cash min 10 max 20",
                                        "Resources eventtoken min 2 max 4"}));
    // A script's tokens are shown whether or not the battle pass is on.
    EXPECT_EQ(Texts(module->EstimateRewardsRough(ItemId("tutorial"))),
              (std::vector<std::string>{"Resources cash value 0", "Resources bptoken value 4", "Researcher any value 7"}));
}

}  // namespace
