/*
 * Covers the rank configuration: picking a rank by number, choosing multipliers by kind, and round
 * trips of missions, ranks and rank requirements, with rarity colours and upgrade costs at the
 * end. Most checks fill the fields of a config directly and then ask its accessors. In the round
 * trips, models that refer to others are read in order of dependence, since a reference is
 * resolved through what the context already knows.
 */
#include "Logic/Models/Game/Ranks/Ranks.h"

#include <gtest/gtest.h>

#include "Logic/Models/Game/Science/Science.h"
#include "ModelFixture.h"
#include "errors/Error.h"

namespace {

using namespace Logic::Models::Game;
using namespace Logic::Models::Game::Ranks;
using Logic::Game::BigNumber;
using Logic::Game::ItemAmount;

std::shared_ptr<BigNumber> N(int v) { return std::make_shared<BigNumber>(v); }

// Rank numbers start at 1 and are clamped to the list. With three ranks, 0 and -5 give the first
// and 9 gives the third. With no list there is nothing to clamp to, so the call throws.
TEST(RankConfigTest, GetRankConfigClampsIntoTheList) {
    RankManagerConfig config;
    EXPECT_THROW(config.GetRankConfig(1), Platform::IndexOutOfRangeError);
    RankConfig first, second, third;
    // The list holds plain pointers and owns nothing, so the ranks must stay alive as long as the
    // config is used.
    config._rankConfigs = std::vector<const RankConfig*>{&first, &second, &third};
    EXPECT_EQ(config.GetRankConfig(1), &first);
    EXPECT_EQ(config.GetRankConfig(0), &first);
    EXPECT_EQ(config.GetRankConfig(-5), &first);
    EXPECT_EQ(config.GetRankConfig(3), &third);
    EXPECT_EQ(config.GetRankConfig(9), &third);
}

TEST(RankConfigTest, GetMultipliersByKind) {
    RankConfig rank;
    rank._scienceNormalMultiplier = N(2);
    rank._cardNormalMultiplier = N(3);
    rank._cardEpicMultiplier = N(5);
    // No epic science multiplier and no trophy multiplier are set yet, and both come out as 0
    // instead of failing.
    auto epic = rank.GetMultipliers(RuleMultiplier::Epic);
    EXPECT_EQ(epic.Science, BigNumber(0).Value());
    EXPECT_EQ(epic.Card, BigNumber(5).Value());
    EXPECT_EQ(epic.Trophy, BigNumber(0).Value());
    rank._trophyMultiplier = N(7);
    // Fixed ignores the science and card multipliers set above and uses 1 for both, while the
    // trophy multiplier still applies.
    const auto fixed = rank.GetMultipliers(RuleMultiplier::Fixed);
    EXPECT_EQ(fixed.Science, BigNumber(1).Value());
    EXPECT_EQ(fixed.Card, BigNumber(1).Value());
    EXPECT_EQ(fixed.Trophy, BigNumber(7).Value());
    EXPECT_EQ(rank.GetMultipliers(RuleMultiplier::Normal).Science, BigNumber(2).Value());
    // For this rank Premium throws; it does not fall back to zero as Epic does for its unset
    // science multiplier.
    EXPECT_THROW(rank.GetMultipliers(RuleMultiplier::Premium), Platform::NullReferenceError);
}

TEST(RankConfigTest, DemandIsACopyAndMissionsRoundTrip) {
    Fixture::Context context;
    const auto wood = ModelFixture::Named<Logic::Models::Game::Items::Item>("wood");
    context.Known["wood"] = wood;
    auto mission = ModelFixture::Named<MissionModel>("m1");
    mission->Type = MissionType::Collect;
    mission->_demand = std::make_shared<ItemAmount>(wood.get(), N(50));
    auto copy = mission->Demand();
    // This replaces the amount in the returned object only. The mission still says 50, so callers
    // may change what they get without altering the config.
    copy->Amount = N(1);
    EXPECT_EQ(mission->_demand->Amount->ToInt(), 50);
    EXPECT_EQ(mission->Reward(), nullptr);

    const auto read = ModelFixture::RoundTrip(mission, context);
    EXPECT_EQ(read->Type, MissionType::Collect);
    EXPECT_EQ(read->Demand()->Item, wood.get());
    // The rank written below refers to this mission, so it must be known by name first; the rank
    // then comes back pointing at this very object.
    context.Known["m1"] = read;

    auto rank = ModelFixture::Named<RankConfig>("rank1");
    rank->MissionsToComplete = 3;
    rank->_missions = std::vector<const MissionModel*>{read.get()};
    rank->_trophyMultiplier = N(4);
    const auto readRank =
        std::dynamic_pointer_cast<RankConfig>(ModelFixture::RoundTrip(std::static_pointer_cast<Logic::Models::Game::Items::Item>(rank), context));
    // The rank was written and read as an item, so this also shows that its own type was restored.
    ASSERT_TRUE(readRank);
    EXPECT_EQ(readRank->MissionsToComplete, 3);
    EXPECT_EQ((*readRank->Missions())[0], read.get());
    EXPECT_EQ(readRank->ToString(), "RankConfig:rank1");

    auto requirement = ModelFixture::Named<Requirements::HaveRank>("r3");
    requirement->Rank = 3;
    const auto readRequirement = std::dynamic_pointer_cast<Requirements::HaveRank>(
        ModelFixture::RoundTrip(std::static_pointer_cast<Requirements::Requirement>(requirement), context));
    ASSERT_TRUE(readRequirement);
    EXPECT_EQ(readRequirement->Rank, 3);
    EXPECT_EQ(readRequirement->ToString(), "r3 : HaveRank");
}

TEST(RankConfigTest, RarityColorsAndUpgradeCosts) {
    Science::RarityConfig rarity;
    // The colour is packed as RRGGBB: 0xFF is 255, 0xD7 is 215 and 0x00 is 0.
    rarity._color = 0xFFD700;
    EXPECT_EQ(rarity.Color().R, 255);
    EXPECT_EQ(rarity.Color().G, 215);
    EXPECT_EQ(rarity.Color().B, 0);
    const Science::UpgradeCost cost(3, 250);
    EXPECT_EQ(cost.CardAmount->ToInt(), 3);
    // 250 is held in normalised form as 2.5 times ten to the power 2.
    EXPECT_EQ(cost.ScienceAmount->Value().Mantissa(), 2.5);
    EXPECT_EQ(cost.ScienceAmount->Value().Exponent(), 2);
}

}  // namespace
