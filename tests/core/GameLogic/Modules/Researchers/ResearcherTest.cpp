/*
 * Checks one researcher's life from level 0 to the top, and the buff it gives at a level. Cards
 * are an ordinary resource under the researcher's id: adding them changes its level or its ability
 * to upgrade, and Upgrade spends them and writes the level to the save. The first tests drive that
 * through a shared resource module and a fake rank. The parameterized test feeds one set of
 * figures through the modes that have a buff and compares the parts of the result. The last tests
 * cover addition order and records that cannot be built.
 */
#include "GameLogic/Modules/Researchers/Researcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/Modules/Researchers/ResearcherBuffFactory.h"
#include "GameLogic/Modules/Researchers/ResearchersFixture.h"
#include "errors/Error.h"
#include "support/FakeRankModule.h"

namespace {

using namespace ResearchersTests;
using Balance::ResearcherModeType;
using GameLogic::Modules::Generators::Stats::ProductionStats;
using GameLogic::Modules::Researchers::Researcher;
using GameLogic::Modules::Researchers::ResearcherBuff;
using TypedEntities::Level;

// Saves, rank and resources are shared with the researcher under test, so the tests can act from
// outside and see its writes.
struct ResearcherTest : ::testing::Test {
    Saves saves;
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>(1);
    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources;

    // The miner: automates "mine"; saved at `level` with `cards` held.
    std::unique_ptr<Researcher> Make(int level = 0, double cards = 0, int unlockRank = 1) {
        const auto record = Record("miner", ResearcherModeType::GenManagerAndSpeedMult, {"mine"},
                                   Balance::Rarity::CommonCard, unlockRank);
        // The save entry has to exist before the at() lookup below, which throws for a missing id.
        // The researcher receives the same resource module that the tests add cards to.
        saves.Add(record, level, cards);
        resources = saves.Resources();
        return std::make_unique<Researcher>(record, saves.levels->at(record.Id), rank, Costs(), ItemId("cash"), resources);
    }

    BigDouble Cards() const { return resources->GetFlatAmount(ItemId("miner")); }
    // Read from the save entry given to the researcher, to catch a level that is published but not
    // stored.
    int SavedLevel() const { return saves.levels->at(ItemId("miner"))->Level.Value(); }
};

TEST_F(ResearcherTest, AtLevelZeroTheFirstCardTakesItToLevelOne) {
    auto miner = Make();
    EXPECT_EQ(miner->Level().Value(), Level::Zero());
    EXPECT_EQ(miner->ToNextLevel().Value(), BigDouble(1));
    EXPECT_EQ(miner->UpgradeCost().Value(), Balance::ItemQuantity(ItemId("cash"), BigDouble(0)));
    // Leaving level 0 is not an upgrade: it happens by itself when a card arrives, as the next
    // step shows.
    EXPECT_FALSE(miner->CanUpgrade().Value());
    // The level-0 buff is built from the value 0: automated at speed 0.
    EXPECT_EQ(miner->Buff().Value().Generator, (ProductionStats{.IsAutomated = true, .SpeedModifier = BigDouble(0)}));

    resources->AddAmount(ItemId("miner"), BigDouble(1));
    EXPECT_EQ(miner->Level().Value(), Level::One());
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_EQ(Cards(), BigDouble(1));  // the first card is not spent
    // Level 2 needs two cards and one is held, so the upgrade stays unavailable until the second
    // is added.
    EXPECT_EQ(miner->ToNextLevel().Value(), BigDouble(2));
    EXPECT_EQ(miner->UpgradeCost().Value(), Balance::ItemQuantity(ItemId("cash"), BigDouble(10)));
    EXPECT_FALSE(miner->CanUpgrade().Value());
    resources->AddAmount(ItemId("miner"), BigDouble(1));
    EXPECT_TRUE(miner->CanUpgrade().Value());
}

TEST_F(ResearcherTest, CardsHeldWhenTheWorldIsBuiltMakeALevelZeroResearcherLevelOne) {
    // The cards are there before construction and no change will announce them, so the constructor
    // itself has to raise the level. The 3 cards then cover the 2 needed for level 2.
    auto miner = Make(0, 3);
    EXPECT_EQ(miner->Level().Value(), Level::One());
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_TRUE(miner->CanUpgrade().Value());
}

TEST_F(ResearcherTest, UpgradeSpendsExactlyTheCardsOfTheNextLevelAndNoSoftCurrency) {
    // The 8 cards pay for both steps: 2 for level 2 leave 6, and 5 for level 3 leave 1.
    auto miner = Make(1, 8);
    ASSERT_TRUE(miner->Upgrade());
    EXPECT_EQ(miner->Level().Value(), Level(2));
    EXPECT_EQ(SavedLevel(), 2);
    EXPECT_EQ(Cards(), BigDouble(6));
    EXPECT_EQ(resources->GetFlatAmount(ItemId("cash")), BigDouble(100));  // the caller pays UpgradeCost
    EXPECT_EQ(miner->UpgradeCost().Value(), Balance::ItemQuantity(ItemId("cash"), BigDouble(50)));
    EXPECT_TRUE(miner->CanUpgrade().Value());

    ASSERT_TRUE(miner->Upgrade());
    // The top level shows its fixed figures and cannot be reached again with the cards held.
    EXPECT_EQ(miner->Level().Value(), Level(3));
    EXPECT_EQ(Cards(), BigDouble(1));
    EXPECT_EQ(miner->ToNextLevel().Value(), BigDouble(9999999));
    EXPECT_EQ(miner->UpgradeCost().Value(), Balance::ItemQuantity(ItemId("cash"), BigDouble(99999999999999.0)));
    EXPECT_FALSE(miner->CanUpgrade().Value());

    // A refused upgrade returns false and leaves both level and cards as they were.
    EXPECT_FALSE(miner->Upgrade());
    EXPECT_EQ(miner->Level().Value(), Level(3));
    EXPECT_EQ(Cards(), BigDouble(1));
}

// The top level's card figure is only shown: holding that many cards, saved or added, upgrades nothing.
TEST_F(ResearcherTest, NoNumberOfCardsUpgradesPastTheTopLevel) {
    // Exactly the figure shown at the top level, so a plain comparison of cards held with cards
    // needed would allow the upgrade.
    auto miner = Make(3, 9999999);
    EXPECT_FALSE(miner->CanUpgrade().Value());
    EXPECT_FALSE(miner->Upgrade());
    resources->AddAmount(ItemId("miner"), BigDouble(1e30));
    EXPECT_FALSE(miner->CanUpgrade().Value());
    EXPECT_FALSE(miner->Upgrade());
    EXPECT_EQ(miner->Level().Value(), Level(3));
    EXPECT_EQ(SavedLevel(), 3);
    // Nothing was spent by the refused attempts.
    EXPECT_EQ(Cards(), BigDouble(9999999) + BigDouble(1e30));
}

TEST_F(ResearcherTest, IsLockedWhileTheRankIsBelowItsUnlockRank) {
    // Rank 2 is one short of the unlock rank 3. The same researcher opens as soon as the rank
    // equals it, so the lock follows the rank and is not fixed at construction.
    rank->SetRank(2);
    auto miner = Make(0, 0, 3);
    EXPECT_TRUE(miner->IsLocked().Value());
    rank->SetRank(3);
    EXPECT_FALSE(miner->IsLocked().Value());
}

TEST_F(ResearcherTest, ANegativeSavedLevelIsTakenAsZero) {
    auto miner = Make(-1, 0);
    EXPECT_EQ(miner->Level().Value(), Level::Zero());
    // The corrected level is written back, so the save no longer holds -1.
    EXPECT_EQ(SavedLevel(), 0);
}

// The buff of one record at a level, for every mode.
struct BuffCase {
    // Also used as the generated test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    ResearcherModeType Mode;
    int Level;
    ResearcherBuff Expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const BuffCase& c, std::ostream* out) { *out << c.Name; }

// Builds the expected chest stats. Fields that are not passed in keep their default, and each
// bonus pair becomes one item with its percentage.
GameLogic::Modules::Gacha::GachaStatsRef Chest(double cards, double soft, std::vector<std::pair<const char*, double>> bonus = {}) {
    // Works on a copy, so the object returned by Default() is not altered for others.
    auto stats = std::make_shared<GameLogic::Modules::Gacha::GachaStats>(*GameLogic::Modules::Gacha::GachaStats::Default());
    stats->CardsMultiplier = BigDouble(cards);
    stats->SoftMultiplier = BigDouble(soft);
    for (const auto& [item, value] : bonus) stats->BonusPercent.emplace_back(ItemId(item), BigDouble(value));
    return stats;
}

class ResearcherBuffTest : public ::testing::TestWithParam<BuffCase> {};

// At level 3: 2 * 1.5^3 + ((0.5 + 0.25 * 3) + 0.1 * 3^2) = 8.9, times the output rate 2: 17.8.
TEST_P(ResearcherBuffTest, FollowsTheFormulaAndTheMode) {
    const BuffCase& c = GetParam();
    auto record = Record("r", c.Mode);
    // Two items, so that the chest bonus mode has to give the value to each of them. The other
    // modes ignore the list.
    record.ModDataValues = {ItemId("wood"), ItemId("ore")};
    record.ExpoMultiplier = BigDouble(2);
    record.ExpoGrowth = BigDouble(1.5);
    record.BasePower = BigDouble(0.5);
    record.CurveModifier = BigDouble(0.25);
    record.UpgradePower = BigDouble(0.1);
    record.ResearchOutputRate = BigDouble(2);
    Saves saves;
    saves.Add(record);
    Researcher researcher(record, saves.levels->at(record.Id), std::make_shared<CoreTests::FakeRankModule>(1), Costs(),
                          ItemId("cash"), saves.Resources());

    const ResearcherBuff buff = researcher.GetBuffForLevel(Level(c.Level));
    EXPECT_EQ(buff.Generator, c.Expected.Generator);
    EXPECT_EQ(buff.Trade, c.Expected.Trade);
    EXPECT_FALSE(buff.ResourceBuf);
    // Both must be set or both empty. The assertion ends the test on a mismatch, before the
    // expected pointer is dereferenced below.
    ASSERT_EQ(static_cast<bool>(buff.Gacha), static_cast<bool>(c.Expected.Gacha));
    if (buff.Gacha) {
        EXPECT_EQ(buff.Gacha->CardsMultiplier, c.Expected.Gacha->CardsMultiplier);
        EXPECT_EQ(buff.Gacha->SoftMultiplier, c.Expected.Gacha->SoftMultiplier);
        // No mode here touches points or trophies, so they stay at the neutral 1.
        EXPECT_EQ(buff.Gacha->PointsMultiplier, BigDouble(1));
        EXPECT_EQ(buff.Gacha->TrophyMultiplier, BigDouble(1));
        EXPECT_EQ(buff.Gacha->BonusPercent, c.Expected.Gacha->BonusPercent);
    }
}

// The modes use the same 17.8 differently: most take it as it is, crit chance becomes 17.8 * 100 =
// 1780, and the cards and soft currency multipliers become 1 + 17.8 = 18.8. Level 0 is a case of
// its own: the formula would give (2 * 1 + 0.5) * 2 = 5, but the value is 0, while the generator
// is still automated.
const BuffCase BuffCases[] = {
    {"TradePayout", ResearcherModeType::TradePayoutMultiplier, 3, {.Trade = GameLogic::Modules::Trade::TradeStats{17.8}}},
    {"ManagerAndSpeed", ResearcherModeType::GenManagerAndSpeedMult, 3,
     {.Generator = ProductionStats{.IsAutomated = true, .SpeedModifier = BigDouble(17.8)}}},
    {"ManagerAtLevelZero", ResearcherModeType::GenManagerAndSpeedMult, 0,
     {.Generator = ProductionStats{.IsAutomated = true, .SpeedModifier = BigDouble(0)}}},
    {"GeneratorPayout", ResearcherModeType::GeneratorPayoutMultiplier, 3,
     {.Generator = ProductionStats{.PayoutMultiplier = BigDouble(17.8)}}},
    {"CritChanceInPercent", ResearcherModeType::GeneratorCritChance, 3,
     {.Generator = ProductionStats{.CritChance = BigDouble(1780)}}},
    {"CostReduction", ResearcherModeType::GeneratorCostReduction, 3,
     {.Generator = ProductionStats{.CostReduction = BigDouble(17.8)}}},
    {"CritPower", ResearcherModeType::GeneratorCritPowerMult, 3, {.Generator = ProductionStats{.CritPower = BigDouble(17.8)}}},
    {"ChestCardsOnePlusValue", ResearcherModeType::GachaCardsPayoutMultiplier, 3, {.Gacha = Chest(18.8, 1)}},
    {"ChestSoftOnePlusValue", ResearcherModeType::GachaSciencePayoutMultiplier, 3, {.Gacha = Chest(1, 18.8)}},
    {"ChestBonusValuePerItem", ResearcherModeType::GachaResourcePayoutMultiplier, 3,
     {.Gacha = Chest(1, 1, {{"wood", 17.8}, {"ore", 17.8}})}},
};

INSTANTIATE_TEST_SUITE_P(ResearcherTest, ResearcherBuffTest, ::testing::ValuesIn(BuffCases),
                         [](const ::testing::TestParamInfo<BuffCase>& info) { return std::string(info.param.Name); });

TEST_F(ResearcherTest, TheBuffAddsTheExponentialTermLast) {
    // 1e20 + ((-1e20 + 1) + 0) is 0 in big numbers, where adding from the left would keep the 1.
    auto record = Record("r", ResearcherModeType::TradePayoutMultiplier);
    // At this size 1 is below the precision kept, so -1e20 + 1 is still -1e20 and the exponential
    // term then cancels it. Regrouping the sum in the factory would change the result to 1.
    record.ExpoMultiplier = BigDouble(1e20);
    record.BasePower = BigDouble(-1e20);
    record.CurveModifier = BigDouble(1);
    const ResearcherBuff buff = GameLogic::Modules::Researchers::ResearcherBuffFactory::GetBuff(record, Level::One());
    EXPECT_EQ(buff.Trade->PayoutMultiplier.ToString(), "0");
}

TEST_F(ResearcherTest, ModesWithoutABuffFailTheBuild) {
    // These two values have no buff, and the constructor throws, so such a record fails when the
    // world is built and not when the buff is first used.
    for (const int mode : {9, 12}) {
        const auto record = Record("r", static_cast<ResearcherModeType>(mode));
        saves.Add(record);
        EXPECT_THROW(Researcher(record, saves.levels->at(record.Id), rank, Costs(), ItemId("cash"), saves.Resources()),
                     Platform::ArgumentOutOfRangeError)
            << mode;
    }
    auto twice = Record("r", ResearcherModeType::GachaResourcePayoutMultiplier);
    // Ids ignore letter case, so these are one item listed twice, and a duplicate bonus item is
    // refused with an error.
    twice.ModDataValues = {ItemId("wood"), ItemId("Wood")};
    EXPECT_THROW(GameLogic::Modules::Researchers::ResearcherBuffFactory::GetBuff(twice, Level::One()),
                 Platform::ArgumentError);
}

}  // namespace
