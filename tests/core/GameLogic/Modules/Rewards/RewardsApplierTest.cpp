/*
 * Checks how a registry hands a reward to the applier registered for its type, along with the
 * register flag. The fixture registers two recording appliers that write to one shared list of
 * strings, so a test reads back which applier ran, in what order and with which arguments. The
 * overloads for an item quantity and for spans are checked against the same list. The last test
 * builds its own registry, because it is about ownership: a registry and an applier that hold each
 * other through shared pointers.
 */
#include "GameLogic/Modules/Rewards/RewardsApplier.h"

#include <gtest/gtest.h>

#include "support/RewardDataBuilder.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "log/Log.h"

namespace {

using Balance::ItemQuantity;
using Balance::Rewards::RewardData;
using Balance::Rewards::RewardType;
using GameLogic::Modules::Rewards::IRewardTypeApplier;
using GameLogic::Modules::Rewards::RewardsApplier;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// Records what it is asked to apply as "<name>:<id>:<value>:<register>"; the id "boom" fails.
class RecordingApplier final : public IRewardTypeApplier {
public:
    // The log is kept by reference, so the vector must outlive the applier. Sharing one vector
    // between appliers keeps the order of their calls.
    RecordingApplier(RewardType type, std::string name, std::vector<std::string>& log)
        : _type(type), _name(std::move(name)), _log(log) {}
    RewardType Type() const override { return _type; }
    void ApplyReward(const RewardData& reward, bool register_) override {
        // Throws before the push, so a failed reward leaves no entry.
        if (reward.RewardId == "boom") throw std::runtime_error("boom");
        _log.push_back(_name + ":" + reward.RewardId + ":" + reward.Value.ToString() + ":" + (register_ ? "1" : "0"));
    }

private:
    RewardType _type;
    std::string _name;
    std::vector<std::string>& _log;
};

using CoreTests::Reward;

struct RewardsApplierTest : ::testing::Test {
    // Declared before the registry, so it is destroyed after it and the appliers' references stay
    // valid.
    std::vector<std::string> applied;
    RewardsApplier rewards;

    RewardsApplierTest() {
        rewards.RegisterApplier(std::make_shared<RecordingApplier>(RewardType::Resources, "res", applied));
        rewards.RegisterApplier(std::make_shared<RecordingApplier>(RewardType::Researcher, "card", applied));
    }
};

TEST_F(RewardsApplierTest, RoutesEachRewardByTypeAndLogsIt) {
    Platform::ScopedLogCapture log;
    rewards.ApplyReward(Reward(RewardType::Researcher, "Miner", 3), true);
    EXPECT_EQ(applied, (std::vector<std::string>{"card:Miner:3:1"}));
    EXPECT_EQ(log.Lines(),
              (std::vector<Platform::LogLine>{{Platform::LogLevel::Debug, "[Reward] Apply reward: Researcher Miner 3"}}));
}

TEST_F(RewardsApplierTest, ANoneRewardDoesNothingAndLogsNothing) {
    Platform::ScopedLogCapture log;
    // The fixture has no applier for None, so the reward must be skipped before the lookup;
    // otherwise this would throw as Experiment does in the next test.
    rewards.ApplyReward(Reward(RewardType::None, "gold", 5), true);
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RewardsApplierTest, ATypeWithoutApplierFails) {
    try {
        rewards.ApplyReward(Reward(RewardType::Experiment, "skip", 1), false);
        FAIL() << "expected an error";
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "Unregisterer reward type Experiment");
    }
}

TEST_F(RewardsApplierTest, ASecondApplierOfATypeReplacesTheFirst) {
    rewards.RegisterApplier(std::make_shared<RecordingApplier>(RewardType::Resources, "other", applied));
    rewards.ApplyReward(Reward(RewardType::Resources, "gold", 1), false);
    // A single entry shows that the first applier was dropped and not called as well.
    EXPECT_EQ(applied, (std::vector<std::string>{"other:gold:1:0"}));
}

TEST_F(RewardsApplierTest, ItemsAreAppliedAsResourcesInOrderUntilOneFails) {
    const std::vector<ItemQuantity> items{{ItemId("Gold"), BigDouble(10)}, {ItemId("boom"), BigDouble(1)},
                                          {ItemId("wood"), BigDouble(2)}};
    EXPECT_THROW(rewards.ApplyReward(std::span<const ItemQuantity>(items), true), std::runtime_error);
    // Nothing is rolled back: gold stays applied, and the error ends the loop before wood is
    // reached.
    EXPECT_EQ(applied, (std::vector<std::string>{"res:gold:10:1"}));  // the id text is the lower-cased item id

    applied.clear();
    const std::vector<RewardData> list{Reward(RewardType::Resources, "a", 1), Reward(RewardType::None, "b", 1),
                                       Reward(RewardType::Researcher, "c", 2)};
    rewards.ApplyReward(std::span<const RewardData>(list), false);
    // The None entry in the middle is passed over without ending the list.
    EXPECT_EQ(applied, (std::vector<std::string>{"res:a:1:0", "card:c:2:0"}));

    applied.clear();
    rewards.ApplyReward(ItemQuantity(ItemId("stone"), BigDouble(4)), true);
    EXPECT_EQ(applied, (std::vector<std::string>{"res:stone:4:1"}));
}

TEST_F(RewardsApplierTest, DisposeReleasesEveryTypeApplier) {
    // An applier that holds the registry, as the chest applier does: only Dispose ends that cycle.
    auto owner = std::make_shared<RewardsApplier>();
    struct Holder final : IRewardTypeApplier {
        std::shared_ptr<RewardsApplier> registry;
        RewardType Type() const override { return RewardType::Gacha; }
        void ApplyReward(const RewardData&, bool) override {}
    };
    auto holder = std::make_shared<Holder>();
    holder->registry = owner;
    owner->RegisterApplier(holder);
    const std::weak_ptr<RewardsApplier> registry = owner;
    const std::weak_ptr<Holder> applier = holder;
    // Gives up the test's own reference, so the registry keeps the applier alive and its end
    // depends on Dispose alone.
    holder.reset();

    owner->Dispose();
    EXPECT_TRUE(applier.expired());
    // A disposed registry still answers calls, but treats the type as one that was never
    // registered.
    EXPECT_THROW(owner->ApplyReward(Reward(RewardType::Gacha, "chest", 1), false), Platform::KeyNotFoundError);
    owner.reset();
    // The holder's reference went with the holder, so resetting the owner dropped the last one.
    EXPECT_TRUE(registry.expired());
}

}  // namespace
