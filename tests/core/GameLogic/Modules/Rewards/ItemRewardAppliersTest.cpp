#include "GameLogic/Modules/Rewards/ResourceRewardApplier.h"

#include <gtest/gtest.h>

#include "support/RewardDataBuilder.h"

#include <memory>
#include <vector>

#include "GameLogic/Messages/ItemRewardMessage.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "GameLogic/Modules/Rewards/ResearcherRewardApplier.h"
#include "Utils/MessageBus/MessageBus.h"

namespace {

using Balance::Rewards::RewardData;
using Balance::Rewards::RewardType;
using GameLogic::Messages::ItemRewardMessage;
using GameLogic::Modules::Resource::ResourceModule;
using GameLogic::Modules::Rewards::ResearcherRewardApplier;
using GameLogic::Modules::Rewards::ResourceRewardApplier;
using PlayerState::Resource::CommonResourceStorage;
using PlayerState::Resource::ResourceStorage;
using Scritps::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

using CoreTests::Reward;

// A world with 10 gold and 2 cards of one researcher; every announcement is recorded with the
// amount of its item at the moment it is heard.
struct RewardApplierFixture : ::testing::Test {
    std::shared_ptr<ResourceModule> resources = std::make_shared<ResourceModule>(
        std::make_shared<CommonResourceStorage>(),
        std::make_shared<ResourceStorage>(ResourceStorage{{ItemId("gold"), BigDouble(10)}, {ItemId("miner"), BigDouble(2)}}),
        nullptr);
    std::shared_ptr<Utils::MessageBus::MessageBus> bus = std::make_shared<Utils::MessageBus::MessageBus>();
    std::vector<std::string> heard;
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
    EXPECT_EQ(heard, (std::vector<std::string>{"miner 3 while holding 5"}));
    EXPECT_EQ(resources->GetFlatAmount(ItemId("miner")), BigDouble(6));
}

}  // namespace
