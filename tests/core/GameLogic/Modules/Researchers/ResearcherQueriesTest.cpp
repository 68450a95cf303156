/*
 * Checks lookups over a fixed researcher table: who is unlocked, who comes next, which rarity
 * applies and who manages a generator. The queries share a fake rank module with the test, so
 * changing its rank changes the next answer without rebuilding anything.
 */
#include "GameLogic/Modules/Researchers/ResearcherQueries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Modules/Researchers/ResearchersFixture.h"
#include "support/FakeRankModule.h"

namespace {

using namespace ResearchersTests;
using Balance::Rarity;
using Balance::ResearcherModeType;
using GameLogic::Modules::Researchers::ResearcherQueries;

// Turns ids into strings so that lists can be compared with literals and read in a failure
// message.
std::vector<std::string> Texts(const std::vector<ItemId>& ids) {
    std::vector<std::string> texts;
    for (const auto& id : ids) texts.push_back(id.ToString());
    return texts;
}

// The table order matters, because results are expected in the same order. Unlock ranks run from 1
// to 3, and rank is declared before queries since the queries' initializer uses it.
struct ResearcherQueriesTest : ::testing::Test {
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>(1);
    ResearcherQueries queries{
        rank, std::make_shared<const std::vector<Balance::ResearcherData>>(std::vector{
                  Record("pair", ResearcherModeType::GenManagerAndSpeedMult, {"farm", "mine"}, Rarity::CommonCard, 1),
                  Record("c1", ResearcherModeType::TradePayoutMultiplier, {}, Rarity::CommonCard, 1),
                  Record("r1", ResearcherModeType::TradePayoutMultiplier, {}, Rarity::RareCard, 2),
                  Record("c2", ResearcherModeType::TradePayoutMultiplier, {}, Rarity::CommonCard, 2),
                  Record("miner", ResearcherModeType::GenManagerAndSpeedMult, {"mine"}, Rarity::EpicCard, 3)})};
};

TEST_F(ResearcherQueriesTest, AnswerForTheRankAtTheCall) {
    EXPECT_EQ(Texts(queries.UnlockedResearchers()), (std::vector<std::string>{"pair", "c1"}));
    EXPECT_EQ(Texts(queries.AvailableWithRarity(Rarity::CommonCard)), (std::vector<std::string>{"pair", "c1"}));
    // r1 is rare but needs rank 2, so the rarity filter leaves out locked researchers.
    EXPECT_TRUE(queries.AvailableWithRarity(Rarity::RareCard).empty());
    EXPECT_EQ(Texts(queries.UnlocksAtNextRank()), (std::vector<std::string>{"r1", "c2"}));
    EXPECT_FALSE(queries.IsUnlocked(ItemId("r1")));

    rank->SetRank(2);
    EXPECT_EQ(Texts(queries.AvailableWithRarity(Rarity::CommonCard)), (std::vector<std::string>{"pair", "c1", "c2"}));
    // At rank 2 this lists rank 3's miner and drops r1 and c2, which are unlocked by now.
    EXPECT_EQ(Texts(queries.UnlocksAtNextRank()), (std::vector<std::string>{"miner"}));
    // The table says "r1", so ids match regardless of letter case.
    EXPECT_TRUE(queries.IsUnlocked(ItemId("R1")));
    // With a single rare researcher unlocked the random pick can have one result.
    EXPECT_EQ(queries.GetRandomWithRarity(Rarity::RareCard), ItemId("r1"));
}

TEST_F(ResearcherQueriesTest, UnknownIdsAndGeneratorsWithoutTheirOwnManager) {
    EXPECT_FALSE(queries.IsUnlocked(ItemId("nobody")));
    // An unknown id gets the common rarity and no error, so this answer alone does not prove that
    // a researcher exists.
    EXPECT_EQ(queries.GetResearcherRarity(ItemId("nobody")), Rarity::CommonCard);
    EXPECT_EQ(queries.GetResearcherRarity(ItemId("miner")), Rarity::EpicCard);
    // Only a manager with the generator as its single target counts.
    EXPECT_EQ(queries.ResearcherForGenerator(ItemId("mine")), ItemId("miner"));
    // "farm" appears in the pair's record alone, next to "mine", so no manager counts as its own
    // and the invalid id is returned.
    EXPECT_EQ(queries.ResearcherForGenerator(ItemId("farm")), ItemId::Invalid());
}

}  // namespace
