/*
 * Checks how a rank module turns a table of rank records and a saved rank into a mission limit, a
 * target, a reward and chest multipliers. Each test saves a rank in the shared world state, builds
 * the module on it through Make, then moves the rank with RankUp or SetRankForce. Results are read
 * from three places: the module's observable values, the state's saved rank and the chest stats
 * processor, while a recording applier notes what was paid. Because state, table and stats are
 * shared by pointer, a change made by the module is seen by the fixture and the other way round.
 */
#include "GameLogic/Modules/Rank/RankModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Modules/Gacha/GachaTypeStatsProcessor.h"
#include "errors/Error.h"
#include "rx/Operators.h"
#include "support/RecordingRewardApplier.h"

namespace {

using Balance::RankData;
using Balance::Rewards::RewardType;
using Balance::Store::GachaLootType;
using GameLogic::Modules::Rank::RankModule;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::Level;

// Two values count as equal when neither is below the other, so the check needs nothing but the
// less-than operator.
bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

// Rank n: n * 10 missions to reach it, n + 1 active, pays n * 100 "cash", chest multipliers n, 10n, ...
RankData Rank(int n) {
    // Every figure is a different multiple of n, so a wrong rank or a wrong field gives a number
    // that fails the test. For n = 2 the cards multipliers are 2, 4 and 6, the soft currency ones
    // 8 and 10, points 12 and trophies 14.
    RankData data;
    data.Rank = Level(n);
    data.Missions = n * 10;
    data.ActiveMissionCount = n + 1;
    data.RewardType = RewardType::Resources;
    data.RewardId = "cash";
    data.RewardQuantity = BigDouble(n * 100.0);
    data.NormalGachaMultiplier = BigDouble(n * 1.0);
    data.PremiumGachaMultiplier = BigDouble(n * 2.0);
    data.EpicGachaMultiplier = BigDouble(n * 3.0);
    data.NormalGachaMultiplierSoftCurrency = BigDouble(n * 4.0);
    data.PremiumGachaMultiplierSoftCurrency = BigDouble(n * 5.0);
    data.GachaMultiplierPoints = BigDouble(n * 6.0);
    data.GachaMultiplierTrophy = BigDouble(n * 7.0);
    return data;
}

// The table holds ranks 1 to 4 without gaps, which makes 4 the last rank and leaves 0, 5 and 9
// outside it.
struct RankModuleTest : ::testing::Test {
    std::shared_ptr<PlayerState::WorldState> state = std::make_shared<PlayerState::WorldState>();
    std::shared_ptr<CoreTests::RecordingRewardApplier> rewards = std::make_shared<CoreTests::RecordingRewardApplier>();
    std::shared_ptr<std::vector<RankData>> ranks =
        std::make_shared<std::vector<RankData>>(std::vector{Rank(1), Rank(2), Rank(3), Rank(4)});
    std::shared_ptr<GameLogic::Modules::Gacha::GachaTypeStatsProcessor> gachaStats =
        std::make_shared<GameLogic::Modules::Gacha::GachaTypeStatsProcessor>();
    Platform::Rx::DisposableList subscriptions;

    // The rank must be saved before the module is constructed, since the constructor takes its
    // starting rank from the state. A second call in one test overwrites the rank that the first
    // module shares.
    std::unique_ptr<RankModule> Make(int savedRank) {
        state->Rank = Level(savedRank);
        return std::make_unique<RankModule>(state, rewards, ranks, gachaStats);
    }

    // Looks the stats up anew at each call, so an expectation after a rank change sees the new
    // multipliers.
    const GameLogic::Modules::Gacha::GachaStats& Chest(GachaLootType type) const {
        return *gachaStats->GetStats(type).Value();
    }

    // The ranks published after subscribing.
    std::shared_ptr<std::vector<int>> WatchRank(RankModule& module) {
        // Subscribing delivers the current rank at once, and Skip drops that first value so that
        // the list holds changes alone. The list is shared with the callback because the
        // subscription lives in the fixture and outlasts the test's local variables.
        auto seen = std::make_shared<std::vector<int>>();
        subscriptions += Platform::Rx::Skip(module.Rank(), 1).Subscribe([seen](const Level& rank) {
            seen->push_back(rank.Value());
        });
        return seen;
    }
};

TEST_F(RankModuleTest, ARankOffersItsOwnMissionLimitAndTheNextRanksTargetAndReward) {
    auto module = Make(2);
    EXPECT_EQ(module->Rank().Value(), Level(2));
    // The limit comes from rank 2's own record (2 + 1 = 3), but the target and the reward come
    // from rank 3's: 3 * 10 = 30 missions and 3 * 100 = 300 cash.
    EXPECT_EQ(module->ActiveMissionsLimit().Value(), 3);
    EXPECT_EQ(module->TargetMissions().Value(), 30);
    EXPECT_EQ(module->CurrentReward().Value().Reward, RewardType::Resources);
    EXPECT_EQ(module->CurrentReward().Value().RewardId, "cash");
    EXPECT_TRUE(Same(module->CurrentReward().Value().Value, BigDouble(300.0)));
    EXPECT_EQ(module->CurrentRankData().Rank, Level(2));
    EXPECT_TRUE(rewards->applied.empty());
}

TEST_F(RankModuleTest, TheLastRankHasNoTargetNoRewardAndKeepsItsOwnMissionLimit) {
    auto module = Make(4);
    EXPECT_FALSE(module->TargetMissions().Value().has_value());
    EXPECT_EQ(module->CurrentReward().Value().Reward, RewardType::None);
    EXPECT_EQ(module->CurrentReward().Value().RewardId, "");
    EXPECT_TRUE(Same(module->CurrentReward().Value().Value, BigDouble::Zero));
    EXPECT_EQ(module->ActiveMissionsLimit().Value(), 5);  // a world loaded here still offers missions

    // With no next record to pay from, RankUp does nothing at all: no payment, no published value
    // and no change to the save.
    auto seen = WatchRank(*module);
    module->RankUp();
    EXPECT_TRUE(rewards->applied.empty());
    EXPECT_TRUE(seen->empty());
    EXPECT_EQ(state->Rank, Level(4));
}

TEST_F(RankModuleTest, RankUpPaysTheNextRewardOnceThenSavesAndPublishesTheRank) {
    auto module = Make(2);
    // Both callbacks read the saved rank at the moment they run, so the log shows how payment,
    // saving and publishing are ordered.
    std::vector<std::string> order;
    rewards->onApply = [&](const Balance::Rewards::RewardData&) {
        order.push_back("paid at rank " + std::to_string(state->Rank.Value()));
    };
    subscriptions += Platform::Rx::Skip(module->Rank(), 1).Subscribe([&](const Level& rank) {
        order.push_back("published " + std::to_string(rank.Value()) + ", saved " + std::to_string(state->Rank.Value()));
    });

    module->RankUp();

    ASSERT_EQ(rewards->applied.size(), 1u);
    EXPECT_TRUE(rewards->applied[0].Register);
    EXPECT_TRUE(Same(rewards->applied[0].Reward.Value, BigDouble(300.0)));
    // The reward is applied while the save still says 2. The new rank is saved before it is
    // published, so a subscriber that reads the state finds 3 there already.
    EXPECT_EQ(order, (std::vector<std::string>{"paid at rank 2", "published 3, saved 3"}));
    EXPECT_EQ(module->ActiveMissionsLimit().Value(), 4);
    EXPECT_EQ(module->TargetMissions().Value(), 40);

    module->RankUp();  // into the last rank, paying rank 4's reward
    EXPECT_EQ(state->Rank, Level(4));
    EXPECT_EQ(module->ActiveMissionsLimit().Value(), 5);
    EXPECT_FALSE(module->TargetMissions().Value().has_value());
    EXPECT_EQ(rewards->applied.size(), 2u);
}

TEST_F(RankModuleTest, ChestMultipliersFollowTheRankAndReplaceThePreviousRanks) {
    auto module = Make(2);
    // Rank 2 gives normal chests 2 * 1 cards and 2 * 4 soft currency, and premium chests 2 * 2 and
    // 2 * 5.
    EXPECT_TRUE(Same(Chest(GachaLootType::Normal).CardsMultiplier, BigDouble(2.0)));
    EXPECT_TRUE(Same(Chest(GachaLootType::Normal).SoftMultiplier, BigDouble(8.0)));
    EXPECT_TRUE(Same(Chest(GachaLootType::Premium).CardsMultiplier, BigDouble(4.0)));
    EXPECT_TRUE(Same(Chest(GachaLootType::Premium).SoftMultiplier, BigDouble(10.0)));
    for (GachaLootType type : {GachaLootType::Normal, GachaLootType::Premium, GachaLootType::Epic}) {
        EXPECT_TRUE(Same(Chest(type).PointsMultiplier, BigDouble(12.0)));
        EXPECT_TRUE(Same(Chest(type).TrophyMultiplier, BigDouble(14.0)));
        EXPECT_TRUE(Chest(type).BonusPercent.empty());
    }
    // Epic cards and soft currency stay at 1 whatever the record says; fixed and scripted chests
    // keep their defaults.
    EXPECT_TRUE(Same(Chest(GachaLootType::Epic).CardsMultiplier, BigDouble::One));
    EXPECT_TRUE(Same(Chest(GachaLootType::Epic).SoftMultiplier, BigDouble::One));
    for (GachaLootType type : {GachaLootType::Fixed, GachaLootType::Scripted}) {
        EXPECT_TRUE(Same(Chest(type).CardsMultiplier, BigDouble::One));
        EXPECT_TRUE(Same(Chest(type).PointsMultiplier, BigDouble::One));
    }

    module->RankUp();
    // The new figures are 3 * 1 and 3 * 6. Multiplying onto the old ones would have given 2 * 3 =
    // 6 cards, so the previous rank's contribution has to be taken out.
    EXPECT_TRUE(Same(Chest(GachaLootType::Normal).CardsMultiplier, BigDouble(3.0)));
    EXPECT_TRUE(Same(Chest(GachaLootType::Premium).PointsMultiplier, BigDouble(18.0)));
}

TEST_F(RankModuleTest, SetRankForcePaysNothingAndPublishesOnlyAChange) {
    auto module = Make(2);
    auto seen = WatchRank(*module);

    // Forcing the rank already held publishes nothing, so subscribers do not react to it.
    module->SetRankForce(Level(2));
    EXPECT_TRUE(seen->empty());

    module->SetRankForce(Level(4));
    // The jump from 2 to 4 is published as one value, without passing through 3.
    EXPECT_EQ(*seen, std::vector<int>{4});
    EXPECT_TRUE(rewards->applied.empty());
    EXPECT_EQ(state->Rank, Level(4));
    EXPECT_TRUE(Same(Chest(GachaLootType::Normal).CardsMultiplier, BigDouble(4.0)));

    module->SetRankForce(Level(1));  // the cheat may go down too
    EXPECT_EQ(*seen, (std::vector<int>{4, 1}));
    EXPECT_EQ(module->TargetMissions().Value(), 20);
}

TEST_F(RankModuleTest, RanksOutsideTheTable) {
    auto module = Make(2);
    // One past the end and one before the start are both rejected, and the rank remains 2 after
    // the failed calls.
    EXPECT_THROW(module->SetRankForce(Level(5)), Platform::ArgumentOutOfRangeError);
    EXPECT_THROW(module->SetRankForce(Level(0)), Platform::ArgumentOutOfRangeError);
    EXPECT_EQ(module->Rank().Value(), Level(2));

    // A saved rank beyond the table (a balance with fewer ranks) is taken as the last rank.
    auto loaded = Make(9);
    // The correction from 9 to 4 reaches the save as well as the published rank, so the two agree
    // from construction on.
    EXPECT_EQ(loaded->Rank().Value(), Level(4));
    EXPECT_EQ(state->Rank, Level(4));

    // Make passes this same vector, so the next module is built on an empty table. There is no
    // last rank to fall back to, and construction fails.
    ranks->clear();
    EXPECT_THROW(Make(1), Platform::InvalidOperationError);
}

}  // namespace
