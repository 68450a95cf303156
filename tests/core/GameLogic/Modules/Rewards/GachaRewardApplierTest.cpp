/*
 * Checks that a chest reward opens one chest and pays its items through the same rewards registry
 * that received the reward. The registry passes the reward to the chest applier, which asks a fake
 * gacha module for the contents and hands each item back to the registry, where the resource
 * applier adds it. Handlers on the bus note the gold held at each message, so one journal shows
 * both the order of the messages and whether the items had been paid by then.
 */
#include "GameLogic/Modules/Rewards/GachaRewardApplier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Messages/ChestRewardMessage.h"
#include "GameLogic/Messages/ItemRewardMessage.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/GachaOpened.h"
#include "GameLogic/Modules/Gacha/GachaReward.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "GameLogic/Modules/Rewards/ResourceRewardApplier.h"
#include "GameLogic/Modules/Rewards/RewardsApplier.h"
#include "Utils/MessageBus/MessageBus.h"
#include "errors/Error.h"
#include "support/RewardDataBuilder.h"

namespace {

using Balance::ItemQuantity;
using Balance::Rewards::RewardType;
using GameLogic::Modules::Gacha::GachaReward;
using GameLogic::Modules::Gacha::GachaRewardEstimation;
using GameLogic::Modules::Gacha::IGachaReward;
using GameLogic::Modules::Rewards::GachaRewardApplier;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
namespace Conditions = NewLogic::GameLogic::Modules::Conditions::ConcreteConditions;

// Every chest holds 3 gold and 1 card of "miner", shown as "oak"; an unknown chest fails.
class FakeGachaModule final : public GameLogic::Modules::Gacha::IGachaModule {
public:
    std::shared_ptr<IGachaReward> GetReward(const ItemId& gachaId) override {
        // Noted before the failure below, so a chest that can't be rolled still counts as asked
        // for.
        asked.push_back(gachaId);
        if (gachaId == ItemId("nothing")) throw Platform::KeyNotFoundError("Gacha nothing without loot table!");
        return std::make_shared<GachaReward>(
            ItemId("oak"), std::vector<ItemQuantity>{{ItemId("gold"), BigDouble(3)}, {ItemId("miner"), BigDouble(1)}});
    }
    std::vector<GachaRewardEstimation> EstimateCards(const ItemId&) override { return {}; }
    std::vector<GachaRewardEstimation> EstimateRewardsRough(const ItemId&) override { return {}; }
    ItemId GetMimicId(const ItemId& gachaId) const override { return gachaId; }

    std::vector<ItemId> asked;
};

// The chest's items are paid by a resource applier inside a RewardsApplier; the bus journal
// records each message with the gold held when it is heard.
struct GachaRewardApplierTest : ::testing::Test {
    // Both items of the chest need an entry here, because adding to an unknown resource throws.
    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources =
        std::make_shared<GameLogic::Modules::Resource::ResourceModule>(
            std::make_shared<PlayerState::Resource::CommonResourceStorage>(),
            std::make_shared<PlayerState::Resource::ResourceStorage>(PlayerState::Resource::ResourceStorage{
                {ItemId("gold"), BigDouble(10)}, {ItemId("miner"), BigDouble(0)}}),
            nullptr);
    std::shared_ptr<Utils::MessageBus::MessageBus> bus = std::make_shared<Utils::MessageBus::MessageBus>();
    std::shared_ptr<GameLogic::Modules::Rewards::RewardsApplier> rewards =
        std::make_shared<GameLogic::Modules::Rewards::RewardsApplier>();
    std::shared_ptr<FakeGachaModule> gacha = std::make_shared<FakeGachaModule>();
    std::vector<std::string> journal;
    std::vector<Platform::Rx::Subscription> subscriptions;

    GachaRewardApplierTest() {
        // The chest applier finds this one through the registry, so both must be registered before
        // a chest is applied.
        rewards->RegisterApplier(std::make_shared<GameLogic::Modules::Rewards::ResourceRewardApplier>(resources, bus));
        rewards->RegisterApplier(std::make_shared<GachaRewardApplier>(gacha, rewards, bus));
        subscriptions.push_back(bus->Subscribe<GameLogic::Messages::ChestRewardMessage>(
            [this](const GameLogic::Messages::ChestRewardMessage& message) {
                // Gold() is read while the message is being handled, so the entry holds the amount
                // of that moment and not the final one.
                journal.push_back("chest " + message.Chest.ToString() + " of " + std::to_string(message.Items.size()) +
                                  " at " + Gold());
            }));
        // No test expects this entry; it would show up if a chest's items were announced one by
        // one.
        subscriptions.push_back(bus->Subscribe<GameLogic::Messages::ItemRewardMessage>(
            [this](const GameLogic::Messages::ItemRewardMessage&) { journal.push_back("item"); }));
        subscriptions.push_back(
            bus->Subscribe<Conditions::GachaOpened>([this](const Conditions::GachaOpened&) { journal.push_back("opened at " + Gold()); }));
    }
    // Registry and chest applier keep each other alive, so without Dispose neither would be freed
    // when the fixture goes.
    ~GachaRewardApplierTest() override { rewards->Dispose(); }  // the applier holds the registry

    std::string Gold() const { return resources->GetFlatAmount(ItemId("gold")).ToString(); }
};

TEST_F(GachaRewardApplierTest, OpensOneChestAnnouncedAsAWholeAndAppliesItsItemsSilently) {
    rewards->ApplyReward(CoreTests::Reward(RewardType::Gacha, "Iron_Chest", 3), true);
    // The capitals of "Iron_Chest" make no difference to the id.
    EXPECT_EQ(gacha->asked, (std::vector<ItemId>{ItemId("iron_chest")}));  // one chest, whatever the value
    // The chest message comes first, with 10 gold held; the 3 gold are added next, and the opening
    // is reported at 13. The message names "oak", the chest shown, and not the "iron_chest" that
    // was asked for.
    EXPECT_EQ(journal, (std::vector<std::string>{"chest oak of 2 at 10", "opened at 13"}));
    EXPECT_EQ(resources->GetFlatAmount(ItemId("miner")), BigDouble(1));

    journal.clear();
    rewards->ApplyReward(CoreTests::Reward(RewardType::Gacha, "iron_chest", 1), false);
    // The flag silences the chest message but not the report of the opening, which comes after the
    // payment again: 13 + 3 = 16.
    EXPECT_EQ(journal, (std::vector<std::string>{"opened at 16"}));
}

TEST_F(GachaRewardApplierTest, AChestThatCannotBeRolledAppliesAndAnnouncesNothing) {
    // The roll comes before any message or payment, so its error passes through the registry and
    // leaves nothing half done.
    EXPECT_THROW(rewards->ApplyReward(CoreTests::Reward(RewardType::Gacha, "nothing", 1), true),
                 Platform::KeyNotFoundError);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Gold(), "10");
}

}  // namespace
