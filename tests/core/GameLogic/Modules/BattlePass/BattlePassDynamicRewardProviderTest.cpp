/*
 * Pins how a mission reward is chosen: entries are narrowed by size and by the rank at the time of
 * the call, then one is drawn by weight, while a lookup by id ignores the rank. The draws are
 * scripted, so a test pushes its numbers before it calls SelectRewardId(), in the order they will
 * be used.
 */
#include "GameLogic/Modules/BattlePass/BattlePassDynamicRewardProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "errors/Error.h"
#include "support/FakeRankModule.h"
#include "Utils/Random/ScriptedRandomProvider.h"

namespace {

using Balance::RewardSize;
using Balance::SpecOpsRewardSizeData;
using GameLogic::Modules::BattlePass::BattlePassDynamicRewardProvider;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::BattlePassRewardId;
using TypedEntities::Level;

SpecOpsRewardSizeData Entry(std::int64_t id, RewardSize size, int rankMin, int rankMax, int weight) {
    // The reward's value equals the entry's id, so a looked-up reward shows which entry it came
    // from.
    return SpecOpsRewardSizeData{BattlePassRewardId(id), size, Level(rankMin), Level(rankMax), weight,
                                 Balance::Rewards::RewardData{Balance::Rewards::RewardType::Resources, "soft",
                                                              BigDouble(static_cast<double>(id))}};
}

struct BattlePassDynamicRewardProviderTest : ::testing::Test {
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>(1);
    std::shared_ptr<Utils::Random::ScriptedRandomProvider> random =
        std::make_shared<Utils::Random::ScriptedRandomProvider>(std::initializer_list<double>{});
    std::vector<SpecOpsRewardSizeData> entries{Entry(1, RewardSize::Small, 1, 4, 3), Entry(2, RewardSize::Medium, 1, 9, 5),
                                               Entry(3, RewardSize::Small, 3, 9, 6), Entry(4, RewardSize::Small, 5, 9, 2)};

    // The entries are copied, so a change to them needs another Make(); rank and random are
    // shared, so a provider already made follows them.
    std::unique_ptr<BattlePassDynamicRewardProvider> Make() {
        return std::make_unique<BattlePassDynamicRewardProvider>(
            std::make_shared<const std::vector<SpecOpsRewardSizeData>>(entries), rank, random);
    }
};

TEST_F(BattlePassDynamicRewardProviderTest, PicksBySizeAndWeightAmongTheCurrentRanksEntries) {
    auto provider = Make();
    // rank 1: only entry 1 is small, whatever is drawn
    random->Push({3});
    EXPECT_EQ(provider->SelectRewardId(RewardSize::Small), BattlePassRewardId(1));
    // No entry has this size, and an empty choice throws rather than returning some default id.
    EXPECT_THROW(provider->SelectRewardId(RewardSize::Large), Platform::IndexOutOfRangeError);

    // rank 4: entries 1 (weight 3) and 3 (weight 6); a draw of 3 is the first's, 4 the second's
    rank->SetRank(4);
    random->Push({3, 4});
    EXPECT_EQ(provider->SelectRewardId(RewardSize::Small), BattlePassRewardId(1));
    EXPECT_EQ(provider->SelectRewardId(RewardSize::Small), BattlePassRewardId(3));

    // rank 5: entries 3 and 4
    rank->SetRank(5);
    // The weights are 6 and 2, so 7 lies past the first entry's share and falls to entry 4.
    random->Push({7});
    EXPECT_EQ(provider->SelectRewardId(RewardSize::Small), BattlePassRewardId(4));
    random->Push({0});
    EXPECT_EQ(provider->SelectRewardId(RewardSize::Medium), BattlePassRewardId(2));
    // Five numbers were pushed for five successful picks: each pick uses one draw, even with a
    // single candidate.
    EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(BattlePassDynamicRewardProviderTest, LooksRewardsUpByIdWhateverTheRank) {
    auto provider = Make();
    // The rank is 1 here, although entry 4 starts at rank 5.
    EXPECT_EQ(provider->GetReward(BattlePassRewardId(4)).Value, BigDouble(4.0));
    try {
        (void)provider->GetReward(BattlePassRewardId(9));
        ADD_FAILURE() << "no error";
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "No BattlePassReward with id 9");
    }

    // Differs from the first entry 2 in size and ranks, yet is refused: ids must be unique over
    // the whole table, and this is checked on construction, not on lookup.
    entries.push_back(Entry(2, RewardSize::Large, 1, 1, 1));
    try {
        Make();
        ADD_FAILURE() << "no error";
    } catch (const Platform::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: 2");
    }
}

}  // namespace
