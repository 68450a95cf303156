/*
 * Checks how a generator's count becomes a science offer: one objective for each power of ten
 * reached beyond the last one collected, each worth the configured reward. SetCount changes the
 * amount in a real resource module, the collector reacts to it, and payments land in a recording
 * applier. The offer and the progress are read as observable values, while Collect and Reset write
 * to the state record that the fixture also holds. A table of caps by rank can hold the offer
 * down.
 */
#include "GameLogic/Modules/Science/GeneratorScienceCollector.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "errors/Error.h"
#include "support/FakeRankModule.h"
#include "support/RecordingRewardApplier.h"

namespace {

using GameLogic::Modules::Science::GeneratorScienceCollector;
using PlayerState::Generators::GeneratorStateData;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// Exact comparison; BigDouble's == is tolerant.
bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

Balance::ResourceData Resource(const char* id) {
    Balance::ResourceData data;
    data.Id = ItemId(id);
    return data;
}

struct GeneratorScienceCollectorTest : ::testing::Test {
    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources;
    std::shared_ptr<CoreTests::RecordingRewardApplier> rewards = std::make_shared<CoreTests::RecordingRewardApplier>();
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>(1);
    std::shared_ptr<GeneratorStateData> state = std::make_shared<GeneratorStateData>();
    Balance::GeneratorData data;

    // Both ids go into the world and into the balance table and start from zero, so a collector
    // made without SetCount begins with nothing on offer.
    GeneratorScienceCollectorTest() {
        auto world = std::make_shared<PlayerState::Resource::ResourceStorage>();
        (*world)[ItemId("mine")] = BigDouble(0.0);
        (*world)[ItemId("science")] = BigDouble(0.0);
        resources = std::make_shared<GameLogic::Modules::Resource::ResourceModule>(
            std::make_shared<PlayerState::Resource::CommonResourceStorage>(), world,
            std::make_shared<std::vector<Balance::ResourceData>>(std::vector{Resource("mine"), Resource("science")}));
        data.Id = ItemId("mine");
        // The reward id is plain text and keeps its capital letter in the payment, while the offer
        // carries an ItemId that equals "science".
        data.ObjectiveReward = Balance::Rewards::RewardData{Balance::Rewards::RewardType::Resources, "Science", BigDouble(5.0)};
    }

    std::unique_ptr<GeneratorScienceCollector> Make(std::optional<std::vector<int>> caps = std::nullopt) {
        // The caps are listed by rank from rank 1 on: with {2, 4, 5}, rank 2 has cap 4. Without
        // caps the collector gets no limit row at all.
        std::optional<Balance::GeneratorObjectiveLimitData> limit;
        if (caps) limit = Balance::GeneratorObjectiveLimitData{ItemId("mine"), *caps};
        return std::make_unique<GeneratorScienceCollector>(state, data, resources, rewards, limit, rank);
    }

    void SetCount(double count) { resources->SetAmount(ItemId("mine"), BigDouble(count)); }

    // The multiple of the reward on offer, or -1 when nothing is offered.
    static double Offered(const GeneratorScienceCollector& collector) {
        const auto& offer = collector.AmountToCollect().Value();
        if (!offer) return -1;
        EXPECT_EQ(offer->Resource(), ItemId("science"));
        // Each objective is worth 5, so an offer of 20 comes back as 4.
        return (offer->Qty() / BigDouble(5.0)).ToDouble();
    }
};

TEST_F(GeneratorScienceCollectorTest, OffersOneObjectivePerPowerOfTenAboveTheLastCollected) {
    struct Case {
        int last;
        double count;
        double offered;
        float progress;
    };
    // The offer is the whole part of log10(count) less the last objective, and the progress is
    // count / 10^(last + 1). For last 2 and count 1e7 that gives 7 - 2 = 5 objectives and 1e7 /
    // 1000 = 1e4. A result of zero or less means no offer, shown as -1.
    const Case cases[] = {
        {0, 0, -1, 0.0f},      {0, 1, -1, 0.1f},        {0, 9, -1, 0.9f},         {0, 10, 1, 1.0f},
        {0, 99, 1, 9.9f},      {0, 12345, 4, 1234.5f},  {2, 999, -1, 0.999f},     {2, 1000, 1, 1.0f},
        {2, 1e7, 5, 1e4f},     {0, 0.5, -1, 0.05f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "last " << c.last << ", count " << c.count);
        // State and count are set before the collector is made, so these cases check the values it
        // works out on construction.
        state->LastCollectedObjective = c.last;
        SetCount(c.count);
        auto collector = Make();
        EXPECT_EQ(Offered(*collector), c.offered);
        EXPECT_FLOAT_EQ(collector->ProgressToNextReward().Value(), c.progress);
    }
}

TEST_F(GeneratorScienceCollectorTest, FollowsTheCountAsItChanges) {
    auto collector = Make();
    std::vector<double> seen;
    // The callback runs at once with the current value, which accounts for the first -1 in the
    // list below.
    auto subscription = collector->AmountToCollect().Subscribe(
        [&](const std::optional<Balance::ItemQuantity>& offer) { seen.push_back(offer ? offer->Qty().ToDouble() : -1); });
    SetCount(5);
    SetCount(10);
    SetCount(50);  // the same offer: not announced again
    SetCount(100);
    SetCount(3);   // spent below the first power: nothing on offer
    // The count 5 adds no entry because the offer stays empty. At 10 one objective is worth 5, and
    // at 100 two are worth 10.
    EXPECT_EQ(seen, (std::vector<double>{-1, 5, 10, -1}));
}

TEST_F(GeneratorScienceCollectorTest, CollectPaysEveryReachedObjectiveOnceAndSavesTheLast) {
    SetCount(12345);
    auto collector = Make();
    collector->Collect();
    ASSERT_EQ(rewards->applied.size(), 1u);
    const auto& paid = rewards->applied[0];
    EXPECT_EQ(paid.Reward.Reward, Balance::Rewards::RewardType::Resources);
    EXPECT_EQ(paid.Reward.RewardId, "Science");
    // 12345 has passed 10, 100, 1000 and 10000, so four objectives of 5 are paid as one reward of
    // 20.
    EXPECT_TRUE(Same(paid.Reward.Value, BigDouble(20.0)));
    EXPECT_TRUE(paid.Register);
    EXPECT_EQ(state->LastCollectedObjective, 4);
    EXPECT_FALSE(collector->AmountToCollect().Value());
    // The next goal is now 10^5, and 12345 / 100000 = 0.12345.
    EXPECT_FLOAT_EQ(collector->ProgressToNextReward().Value(), 0.12345f);

    // A second tap before the count changes pays nothing again.
    collector->Collect();
    EXPECT_EQ(rewards->applied.size(), 1u);
    EXPECT_EQ(state->LastCollectedObjective, 4);

    SetCount(123456);
    EXPECT_EQ(Offered(*collector), 1);
    collector->Collect();
    ASSERT_EQ(rewards->applied.size(), 2u);
    // Only the fifth power is new since the saved 4, so a single 5 is paid.
    EXPECT_TRUE(Same(rewards->applied[1].Reward.Value, BigDouble(5.0)));
    EXPECT_EQ(state->LastCollectedObjective, 5);
}

TEST_F(GeneratorScienceCollectorTest, CollectWithNothingReachedPaysNothing) {
    SetCount(7);
    auto collector = Make();
    collector->Collect();
    EXPECT_TRUE(rewards->applied.empty());
    EXPECT_EQ(state->LastCollectedObjective, 0);
}

TEST_F(GeneratorScienceCollectorTest, TheRankCapLimitsTheOfferButNotThePayment) {
    SetCount(12345);
    auto collector = Make(std::vector{2, 4, 5});
    EXPECT_EQ(Offered(*collector), 2);

    collector->Collect();
    ASSERT_EQ(rewards->applied.size(), 1u);
    // Collect counts the powers reached by 12345 and not the offer of 2. It pays 4 * 5 = 20 and
    // saves 4, which is already beyond the cap of rank 1.
    EXPECT_TRUE(Same(rewards->applied[0].Reward.Value, BigDouble(20.0)));
    EXPECT_EQ(state->LastCollectedObjective, 4);

    SetCount(99999);
    EXPECT_EQ(Offered(*collector), -1);
    // Each rank change is followed by a new count, and the offer is read only after that.
    rank->SetRank(2);  // cap 4: nothing however large the count
    SetCount(1e12);
    EXPECT_EQ(Offered(*collector), -1);
    rank->SetRank(3);  // cap 5: one objective from 100 000 on
    SetCount(99999);
    EXPECT_EQ(Offered(*collector), -1);
    SetCount(100000);
    EXPECT_EQ(Offered(*collector), 1);
    rank->SetRank(4);  // past the table: no cap
    SetCount(1e9);
    // 10^9 reaches objective 9, and 9 - 4 already collected leaves 5.
    EXPECT_EQ(Offered(*collector), 5);
}

TEST_F(GeneratorScienceCollectorTest, AtTheCapNothingIsOfferedAndTheProgressGrowsPastOne) {
    state->LastCollectedObjective = 2;
    SetCount(1e6);
    auto collector = Make(std::vector{2});
    EXPECT_EQ(Offered(*collector), -1);
    // The progress ignores the cap: 1e6 / 10^3 = 1000.
    EXPECT_FLOAT_EQ(collector->ProgressToNextReward().Value(), 1000.0f);
}

TEST_F(GeneratorScienceCollectorTest, ResetStartsAgainFromObjectiveZero) {
    state->LastCollectedObjective = 3;
    SetCount(12345);
    auto collector = Make();
    EXPECT_EQ(Offered(*collector), 1);
    collector->Reset();
    EXPECT_EQ(state->LastCollectedObjective, 0);
    // The offer is empty after Reset although 12345 reaches four objectives. It is worked out
    // again on the next change of the count, where 100 gives two.
    EXPECT_FALSE(collector->AmountToCollect().Value());
    EXPECT_FLOAT_EQ(collector->ProgressToNextReward().Value(), 1234.5f);
    SetCount(100);
    EXPECT_EQ(Offered(*collector), 2);
}

TEST_F(GeneratorScienceCollectorTest, AnObjectiveRewardOfAnotherTypeFailsOnTheCount) {
    data.ObjectiveReward->Reward = Balance::Rewards::RewardType::Gacha;
    try {
        // The count is evaluated during construction, so the wrong type is reported here, even
        // with the count at zero.
        Make();
        FAIL() << "expected an error";
    } catch (const Platform::Error& error) {
        EXPECT_STREQ(error.what(), "Reward Type not resources");
    }
}

TEST_F(GeneratorScienceCollectorTest, DisposeStopsWatchingTheCount) {
    auto collector = Make();
    collector->Dispose();
    // With the collector still watching, 1000 would put three objectives on offer.
    SetCount(1000);
    EXPECT_FALSE(collector->AmountToCollect().Value());
}

}  // namespace
