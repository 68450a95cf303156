/*
 * Checks three reward appliers that end in the same place, an amount added to the resource module,
 * but differ in how they pick the item and when they announce it. The shared fixture writes down
 * each item message with the amount held at that moment, which shows whether the announcement came
 * before or after the addition. The applier that picks by rarity also needs the player's rank, the
 * researcher records and scripted random draws.
 */
#include "GameLogic/Modules/Rewards/ResourceRewardApplier.h"

#include <gtest/gtest.h>

#include "support/RewardDataBuilder.h"

#include <memory>
#include <vector>

#include "GameLogic/Messages/ItemRewardMessage.h"
#include "GameLogic/Modules/Researchers/ResearcherQueries.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "GameLogic/Modules/Rewards/ResearcherByRarityRewardApplier.h"
#include "GameLogic/Modules/Rewards/ResearcherRewardApplier.h"
#include "Utils/MessageBus/MessageBus.h"
#include "Utils/Random/ScriptedRandomProvider.h"
#include "errors/Error.h"
#include "log/Log.h"
#include "support/FakeRankModule.h"

namespace {

using Balance::Rewards::RewardData;
using Balance::Rewards::RewardType;
using GameLogic::Messages::ItemRewardMessage;
using GameLogic::Modules::Resource::ResourceModule;
using GameLogic::Modules::Rewards::ResearcherRewardApplier;
using GameLogic::Modules::Rewards::ResourceRewardApplier;
using PlayerState::Resource::CommonResourceStorage;
using PlayerState::Resource::ResourceStorage;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

using CoreTests::Reward;

// A world with 10 gold, 2 cards of one researcher and none of four others; every announcement is
// recorded with the amount of its item at the moment it is heard.
struct RewardApplierFixture : ::testing::Test {
    // Every item a test pays out or reads has an entry here, since the resource module throws on
    // unknown ids.
    std::shared_ptr<ResourceModule> resources = std::make_shared<ResourceModule>(
        std::make_shared<CommonResourceStorage>(),
        std::make_shared<ResourceStorage>(ResourceStorage{{ItemId("gold"), BigDouble(10)},
                                                          {ItemId("miner"), BigDouble(2)},
                                                          {ItemId("rare1"), BigDouble(0)},
                                                          {ItemId("epic1"), BigDouble(0)},
                                                          {ItemId("epic2"), BigDouble(0)},
                                                          {ItemId("legend1"), BigDouble(0)}}),
        nullptr);
    std::shared_ptr<Utils::MessageBus::MessageBus> bus = std::make_shared<Utils::MessageBus::MessageBus>();
    std::vector<std::string> heard;
    // Declared after the bus and the list, because members are initialised in order and this one
    // uses the bus at once.
    Platform::Rx::Subscription subscription = bus->Subscribe<ItemRewardMessage>([this](const ItemRewardMessage& message) {
        heard.push_back(message.Item.Resource().ToString() + " " + message.Item.Qty().ToString() + " while holding " +
                        resources->GetFlatAmount(message.Item.Resource()).ToString());
    });
};

using ResourceRewardApplierTest = RewardApplierFixture;
using ResearcherRewardApplierTest = RewardApplierFixture;

TEST_F(ResourceRewardApplierTest, AnnouncesBeforeAddingAndOnlyWhenAsked) {
    ResourceRewardApplier applier(resources, bus);
    EXPECT_EQ(applier.Type(), RewardType::Resources);
    // Heard at 10, before the 5 are added. The silent 1 then brings the total to 10 + 5 + 1 = 16.
    applier.ApplyReward(Reward(RewardType::Resources, "Gold", 5), true);
    applier.ApplyReward(Reward(RewardType::Resources, "gold", 1), false);
    EXPECT_EQ(heard, (std::vector<std::string>{"gold 5 while holding 10"}));
    EXPECT_EQ(resources->GetFlatAmount(ItemId("gold")), BigDouble(16));
}

TEST_F(ResearcherRewardApplierTest, AddsBeforeAnnouncing) {
    ResearcherRewardApplier applier(resources, bus);
    EXPECT_EQ(applier.Type(), RewardType::Researcher);
    applier.ApplyReward(Reward(RewardType::Researcher, "Miner", 3), true);
    applier.ApplyReward(Reward(RewardType::Researcher, "miner", 1), false);
    // The reverse of the resource applier: the 3 cards are already in, 2 + 3 = 5, when the message
    // is heard. Code that reacts to the message can therefore read the new amount.
    EXPECT_EQ(heard, (std::vector<std::string>{"miner 3 while holding 5"}));
    EXPECT_EQ(resources->GetFlatAmount(ItemId("miner")), BigDouble(6));
}

// The researchers: the common miner and a rare one from rank 1, two epics from rank 2, a
// legendary from rank 3; the draws are scripted.
struct ResearcherByRarityRewardApplierTest : RewardApplierFixture {
    static Balance::ResearcherData Researcher(const char* id, Balance::Rarity rarity, int rank) {
        Balance::ResearcherData record;
        record.Id = ItemId(id);
        record.Rarity = rarity;
        record.PlayerRankUnlock = TypedEntities::Level(rank);
        return record;
    }

    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>(1);
    // Starts without draws; each test that reaches a pick pushes its own first.
    std::shared_ptr<Utils::Random::ScriptedRandomProvider> random = std::make_shared<Utils::Random::ScriptedRandomProvider>(
        std::initializer_list<double>{});
    std::shared_ptr<GameLogic::Modules::Researchers::ResearcherQueries> queries =
        std::make_shared<GameLogic::Modules::Researchers::ResearcherQueries>(
            rank, std::make_shared<const std::vector<Balance::ResearcherData>>(std::vector{
                      Researcher("miner", Balance::Rarity::CommonCard, 1), Researcher("rare1", Balance::Rarity::RareCard, 1),
                      Researcher("epic1", Balance::Rarity::EpicCard, 2), Researcher("epic2", Balance::Rarity::EpicCard, 2),
                      Researcher("legend1", Balance::Rarity::LegendaryCard, 3)}));
    // The applier gets a function and not the queries themselves, so it sees the object that the
    // member holds at the time of a reward. The last test relies on this when it replaces queries
    // after the applier has been built.
    GameLogic::Modules::Rewards::ResearcherByRarityRewardApplier applier{[this] { return queries; }, resources, random, bus};
};

TEST_F(ResearcherByRarityRewardApplierTest, PicksAnUnlockedResearcherOfTheRarityAnnouncingBeforeAdding) {
    EXPECT_EQ(applier.Type(), RewardType::ResearcherByRarity);
    // Epics unlock at rank 2; at the starting rank of 1 the reward would fall to the rare
    // researcher.
    rank->SetRank(2);
    // The draws are positions among the two unlocked epics in record order: 1 picks epic2 for the
    // first reward, 0 picks epic1 for the second.
    random->Push({1, 0});
    applier.ApplyReward(Reward(RewardType::ResearcherByRarity, "EpicCard", 3), true);
    applier.ApplyReward(Reward(RewardType::ResearcherByRarity, "EpicCard", 1), false);
    EXPECT_EQ(heard, (std::vector<std::string>{"epic2 3 while holding 0"}));
    EXPECT_EQ(resources->GetFlatAmount(ItemId("epic2")), BigDouble(3));
    EXPECT_EQ(resources->GetFlatAmount(ItemId("epic1")), BigDouble(1));
}

TEST_F(ResearcherByRarityRewardApplierTest, ARarityWithNoneUnlockedFallsToTheNextLowerOneThatHasOne) {
    // At rank 1 neither legendary nor epic researchers are unlocked: the rare one gets the cards.
    Platform::ScopedLogCapture log;
    // One draw is enough: the rarities without an unlocked researcher use none up.
    random->Push({0});
    applier.ApplyReward(Reward(RewardType::ResearcherByRarity, "LegendaryCard", 2), true);
    EXPECT_EQ(heard, (std::vector<std::string>{"rare1 2 while holding 0"}));
    EXPECT_EQ(resources->GetFlatAmount(ItemId("rare1")), BigDouble(2));
    // One line in all, although two rarities, legendary and epic, are passed over.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ResearcherByRarityRewardApplierTest, ABadRarityOrNoResearcherAtOrBelowItAppliesNothing) {
    // Rarity names are matched with their case, unlike item ids: "EpicCard" is accepted above,
    // "epiccard" is not.
    EXPECT_THROW(applier.ApplyReward(Reward(RewardType::ResearcherByRarity, "epiccard", 1), true), Platform::ArgumentError);
    // The legendary is unlocked at rank 1, yet a request for an epic does not reach up to it; the
    // search goes downwards and finds nobody.
    queries = std::make_shared<GameLogic::Modules::Researchers::ResearcherQueries>(
        rank, std::make_shared<const std::vector<Balance::ResearcherData>>(
                  std::vector{Researcher("legend1", Balance::Rarity::LegendaryCard, 1)}));
    EXPECT_THROW(applier.ApplyReward(Reward(RewardType::ResearcherByRarity, "EpicCard", 1), true),
                 Platform::IndexOutOfRangeError);
    // Both errors come before the announcement and the addition, so no message is heard and no
    // card is added.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(resources->GetFlatAmount(ItemId("legend1")), BigDouble(0));
}

}  // namespace
