/*
 * Checks how StoreModule turns balance records into items in categories, how a purchase grants
 * rewards and adds to TotalSpent, and how researcher deals flow into their category. The fixture
 * supplies a recorder for the granted rewards, a generator whose deals are set by hand, and the
 * statistics; Make builds a store over them from a list of records. The researcher category
 * follows the generator until it is disposed, whereas the others tested here get their items from
 * the records. The last test resolves the store from a whole test world instead of using the
 * fixture.
 */
#include "GameLogic/Modules/Store/StoreModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Store/ResearcherStoreItem.h"
#include "errors/Error.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "support/RecordingRewardApplier.h"
#include "support/RewardDataBuilder.h"
#include "support/TestWorld.h"

namespace {

using Balance::Rewards::RewardType;
using Balance::Store::StoreData;
using Balance::Store::StoreItemType;
using GameLogic::Modules::Store::IResearcherGenerator;
using GameLogic::Modules::Store::IResearcherStoreItem;
using GameLogic::Modules::Store::StoreModule;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::StoreItemId;

// Deals set by hand.
class FakeResearcherGenerator final : public IResearcherGenerator {
public:
    // Refers to the public property below, so a Set on it notifies whoever subscribed through this
    // interface.
    const Platform::Rx::IReadOnlyReactiveProperty<ItemList>& Items() const override { return items; }
    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IResearcherStoreItem>>& ResearcherStoreItems()
        const override {
        // Stays empty, as the store takes its deals from Items().
        return none;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& NextTime() const override {
        return nextTime;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeToNext() const override {
        return timeToNext;
    }

    Platform::Rx::ReactiveProperty<ItemList> items;
    Platform::Rx::ReactiveCollection<std::shared_ptr<IResearcherStoreItem>> none;
    Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>> nextTime;
    Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>> timeToNext;
};

// Gives two rewards, 10 of the named resource and then one box. The order matters to the failure
// test, where the box throws after the resource went through.
StoreData Record(const char* id, StoreItemType type, int innerPrice = 0, const char* reward = "gold") {
    StoreData record;
    record.Name = std::string("the ") + id;
    record.InternalId = StoreItemId(id);
    record.ItemClass = type;
    record.InnerPrice = innerPrice;
    record.Rewards = {CoreTests::Reward(RewardType::Resources, reward, 10), CoreTests::Reward(RewardType::Gacha, "box", 1)};
    return record;
}

// No inner price is set, and so a deal adds nothing to TotalSpent when it is applied.
std::shared_ptr<IResearcherStoreItem> Deal(const char* researcher) {
    auto record = std::make_shared<StoreData>();
    record->ItemClass = StoreItemType::Researcher;
    record->Rewards = {CoreTests::Reward(RewardType::Researcher, researcher, 5)};
    return std::make_shared<GameLogic::Modules::Store::ResearcherStoreItem>(record);
}

// Takes any pointer to a category whose Content() holds items with an InternalId(), and keeps the
// order of the content.
template <typename Category>
std::vector<std::string> Ids(const Category& category) {
    std::vector<std::string> ids;
    for (const auto& item : category->Content()) ids.push_back(item->InternalId().ToString());
    return ids;
}

struct StoreModuleTest : ::testing::Test {
    // Shared with the store, so a test can read what was applied and make an application fail
    // through onApply.
    std::shared_ptr<CoreTests::RecordingRewardApplier> rewards = std::make_shared<CoreTests::RecordingRewardApplier>();
    std::shared_ptr<FakeResearcherGenerator> deals = std::make_shared<FakeResearcherGenerator>();
    std::shared_ptr<PlayerState::Statistic::StatState> stats = std::make_shared<PlayerState::Statistic::StatState>();

    std::unique_ptr<StoreModule> Make(std::vector<StoreData> records) {
        return std::make_unique<StoreModule>(std::make_shared<const std::vector<StoreData>>(std::move(records)), rewards,
                                             deals, stats);
    }
};

TEST_F(StoreModuleTest, RecordsFallIntoTheirCategoriesInBalanceOrder) {
    // The kinds are mixed, so a category that keeps the order of the list can be told from one
    // that does not: gems_1 and gems_2 are eight places apart.
    const auto store = Make({Record("gems_1", StoreItemType::VirtualCurrencyHard), Record("skip_1", StoreItemType::Experiment),
                             Record("chest_1", StoreItemType::Gacha), Record("bundle", StoreItemType::VirtualCurrencyBundle),
                             Record("scrolls_1", StoreItemType::VirtualCurrencySoft), Record("pass", StoreItemType::BattlePass),
                             Record("free", StoreItemType::FreeGacha), Record("card", StoreItemType::Researcher),
                             Record("gems_2", StoreItemType::VirtualCurrencyHard), Record("pass_2", StoreItemType::BattlePass),
                             Record("skip_2", StoreItemType::Experiment), Record("chest_2", StoreItemType::Gacha)});
    EXPECT_EQ(Ids(store->StaticCrystalCategory()), (std::vector<std::string>{"gems_1", "gems_2"}));
    EXPECT_EQ(Ids(store->StaticManaCategory()), (std::vector<std::string>{"scrolls_1"}));
    EXPECT_EQ(Ids(store->StaticGachaCategory()), (std::vector<std::string>{"chest_1", "chest_2"}));
    EXPECT_EQ(Ids(store->ShopTimeWrapCategory()), (std::vector<std::string>{"skip_1", "skip_2"}));
    // The record of kind Researcher does not land here, as this category is filled from the
    // generator, which has no deals yet. GetStoresItem still finds that record's item.
    EXPECT_EQ(store->ShopResearcherCategory()->Content().Count(), 0u);
    EXPECT_FALSE(store->ShopOfferCategory());
    ASSERT_TRUE(store->BattlePassItem());
    // Of the two battle passes the first in the list is taken; pass_2 remains reachable through
    // the lookups.
    EXPECT_EQ((*store->BattlePassItem())->InternalId(), StoreItemId("pass"));

    // Items read their record and start unbought; the lookups search every record's item.
    const auto& skip = store->ShopTimeWrapCategory()->Content()[0];
    EXPECT_EQ(skip->Name(), "the skip_1");
    EXPECT_EQ(skip->ItemType(), StoreItemType::Experiment);
    EXPECT_EQ(skip->Rewards().size(), 2u);
    EXPECT_FALSE(skip->IsBought().Value());
    skip->Buy();
    EXPECT_TRUE(skip->IsBought().Value());
    ASSERT_TRUE(store->GetStoreItem(StoreItemId("bundle")));
    EXPECT_EQ(store->GetStoreItem(StoreItemId("bundle"))->ItemType(), StoreItemType::VirtualCurrencyBundle);
    // Both sides are the same object, so a purchase marked through the lookup shows in the
    // category too.
    EXPECT_EQ(store->GetStoreItem(StoreItemId("gems_2")), store->StaticCrystalCategory()->Content()[1]);
    EXPECT_FALSE(store->GetStoreItem(StoreItemId("nope")));
    const auto passes = store->GetStoresItem(StoreItemType::BattlePass);
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[1]->InternalId(), StoreItemId("pass_2"));
    EXPECT_TRUE(store->GetStoresItem(StoreItemType::Researcher).size() == 1u);
}

TEST_F(StoreModuleTest, WithoutRecordsEveryCategoryIsEmptyAndThereIsNoBattlePass) {
    // Make cannot pass a null list, so the store is built directly. Null counts as no records.
    const auto store = std::make_unique<StoreModule>(nullptr, rewards, deals, stats);
    EXPECT_EQ(store->StaticCrystalCategory()->Content().Count(), 0u);
    EXPECT_EQ(store->ShopTimeWrapCategory()->Content().Count(), 0u);
    EXPECT_FALSE(store->BattlePassItem().has_value());
    EXPECT_TRUE(store->GetStoresItem(StoreItemType::Gacha).empty());

    try {
        // Same id but different kinds: one lookup covers all records, so an id must be unique
        // across categories and not just within one.
        Make({Record("gems", StoreItemType::VirtualCurrencyHard), Record("gems", StoreItemType::Gacha)});
        FAIL() << "expected an ArgumentError";
    } catch (const Platform::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: gems");
    }
}

TEST_F(StoreModuleTest, ApplyingGrantsTheRewardsAnnouncedAndCountsTheInnerPrice) {
    const auto store = Make({Record("gems", StoreItemType::VirtualCurrencyHard, 199, "hardcurrency"),
                             Record("skip", StoreItemType::Experiment, 0), Record("bundle", StoreItemType::VirtualCurrencyBundle, 499)});
    store->ApplyReward(*store->StaticCrystalCategory()->Content()[0]);
    EXPECT_EQ(stats->TotalSpent, 199);
    store->ApplyReward(StoreItemId("gems"));  // by id: the same rewards and the same count
    // Sold twice at 199, once by item and once by id: 2 * 199 = 398.
    EXPECT_EQ(stats->TotalSpent, 398);
    ASSERT_EQ(rewards->applied.size(), 4u);
    // Two rewards per sale: entries 0 and 1 come from the first sale, 2 and 3 from the second, and
    // they must match in pairs.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(rewards->applied[i].Reward.RewardId, rewards->applied[i + 2].Reward.RewardId);
        EXPECT_EQ(rewards->applied[i].Reward.Reward, rewards->applied[i + 2].Reward.Reward);
    }
    EXPECT_EQ(rewards->applied[0].Reward.RewardId, "hardcurrency");
    for (const auto& applied : rewards->applied) EXPECT_TRUE(applied.Register);

    store->ApplyReward(StoreItemId("skip"));  // an inner price of 0
    EXPECT_EQ(stats->TotalSpent, 398);
    store->ApplyReward(StoreItemId("bundle"));  // in no category, sold by id
    // 398 + 499 = 897. Selling by id does not go through the categories, so a kind that has none
    // can still be sold.
    EXPECT_EQ(stats->TotalSpent, 897);
    store->ApplyReward(*Deal("r1"));  // deals count 0
    EXPECT_EQ(stats->TotalSpent, 897);
    EXPECT_EQ(rewards->applied.back().Reward.RewardId, "r1");

    try {
        store->ApplyReward(StoreItemId("nope"));
        FAIL() << "expected a KeyNotFoundError";
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "Bat store item id nope");
    }

    // A reward that fails stops the application there and counts nothing.
    rewards->onApply = [](const Balance::Rewards::RewardData& reward) {
        if (reward.Reward == RewardType::Gacha) throw Platform::KeyNotFoundError("no box");
    };
    rewards->applied.clear();
    EXPECT_THROW(store->ApplyReward(StoreItemId("bundle")), Platform::KeyNotFoundError);
    // The recorder notes a reward before onApply throws, so the failed one is counted as well:
    // gold, then the box.
    EXPECT_EQ(rewards->applied.size(), 2u);
    // The price is added after the rewards, so an exception on the way leaves the total at 897.
    EXPECT_EQ(stats->TotalSpent, 897);
}

TEST_F(StoreModuleTest, EachNewSetOfDealsEmptiesTheResearcherCategoryItemByItemAndRefillsIt) {
    // Set before the store exists, so the two items below come from the property's current value
    // and not from a change.
    deals->items.Set({Deal("r1"), Deal("r2")});
    deals->timeToNext.Set(TypedEntities::TimeStamp(60));
    const auto store = Make({});
    const auto& category = store->ShopResearcherCategory();
    ASSERT_EQ(category->Content().Count(), 2u);
    // The category's NextTime carries the time left, fed from the generator's timeToNext; the
    // generator's own nextTime is not set in this test.
    EXPECT_EQ(category->NextTime().Value(), TypedEntities::TimeStamp(60));

    std::vector<std::string> seen;
    const auto name = [](const std::shared_ptr<IResearcherStoreItem>& item) { return item->Rewards()[0].RewardId; };
    // Subscribed after the first fill, so r1 and r2 are seen only when they leave.
    auto removed = category->Content().ObserveRemove().Subscribe(
        [&](const Platform::Rx::CollectionRemoveEvent<std::shared_ptr<IResearcherStoreItem>>& e) {
            std::string text = "-";
            text.append(name(e.Value)).append("@").append(std::to_string(e.Index));
            seen.push_back(text);
        });
    auto added = category->Content().ObserveAdd().Subscribe(
        [&](const Platform::Rx::CollectionAddEvent<std::shared_ptr<IResearcherStoreItem>>& e) {
            std::string text = "+";
            text.append(name(e.Value)).append("@").append(std::to_string(e.Index));
            seen.push_back(text);
        });
    auto reset = category->Content().ObserveReset().Subscribe([&](const Platform::Rx::Unit&) { seen.push_back("reset"); });
    deals->items.Set({Deal("r3"), Deal("r4"), Deal("r5")});
    // Both removals have index 0 because the list is emptied from the front, and they finish
    // before the first addition. No reset is sent, so a listener that handles only resets would
    // miss the change.
    EXPECT_EQ(seen, (std::vector<std::string>{"-r1@0", "-r2@0", "+r3@0", "+r4@1", "+r5@2"}));
    deals->timeToNext.Set(TypedEntities::TimeStamp(30));
    EXPECT_EQ(category->NextTime().Value(), TypedEntities::TimeStamp(30));

    category->Dispose();
    // Cleared after Dispose, so the check covers only what the new set causes.
    seen.clear();
    deals->items.Set({Deal("r6")});
    EXPECT_TRUE(seen.empty());
}

TEST_F(StoreModuleTest, TheWorldsStoreGrantsThroughItsAppliersInBothWorlds) {
    for (const bool eventWorld : {false, true}) {
        SCOPED_TRACE(eventWorld ? "event world" : "main world");
        // A fresh world for each pass, so the total is 199 in both and not 398 in the second.
        CoreTests::TestWorld test;
        StoreData gems = Record("gems", StoreItemType::VirtualCurrencyHard, 199, "hardcurrency");
        gems.Rewards.pop_back();
        // The balance is filled before Build, which makes the container that the store is resolved
        // from.
        test.balance->Store = std::vector{gems};
        auto& c = test.Build(eventWorld);
        auto store = c.Resolve<GameLogic::Modules::Store::IStoreModule>();
        // Interface and class lead to one instance, so code that resolves either of them shares
        // the items and their bought marks.
        EXPECT_EQ(store.get(), c.Resolve<StoreModule>().get());
        auto resources = c.Resolve<GameLogic::Modules::Resource::IResourceModule>();
        store->ApplyReward(StoreItemId("gems"));
        EXPECT_EQ(resources->GetFlatAmount(TypedEntities::ItemId("hardcurrency")), BigDouble(15));
        EXPECT_EQ(test.state->Common->Stats->TotalSpent, 199);
    }
}

}  // namespace
