/*
 * Builds the shop's category data directly over fake sources, without a screen, and checks how
 * items follow those sources. Purchase and info callbacks store their arguments in local vectors,
 * so a tap can be inspected and its success callback run later by hand. The recurring rule is that
 * a refresh makes new items and cuts the old ones off, so the tests hold on to old items or cards
 * to prove they no longer react.
 */
#include "UI/Screens/Shop/StoreCategoryData.h"

#include <gtest/gtest.h>

#include "UI/Screens/Shop/ShopTestSupport.h"
#include "log/EngineLog.h"

namespace UI::Screens::Shop {
namespace {

using namespace ShopTests;
using GameLogic::Modules::Store::IStoreItem;
using TypedEntities::ItemId;
using TypedEntities::Price;

Price AdPrice() { return Price(std::nullopt, std::nullopt, TypedEntities::AdPlacement("free_chest_ad")); }

class StoreCategoryDataTest : public testing::Test {
protected:
    Support::ScreenTestWorld world;  // researchers "r1" and "r2"
    // GoogleTest builds a new fixture for each test, so deals set in one never reach another.
    std::shared_ptr<FakeResearcherGenerator> deals = std::make_shared<FakeResearcherGenerator>();
};

TEST_F(StoreCategoryDataTest, TheFreeChestCategoryHoldsOneItemReplacedInPlaceAndPassesTheChestCurrentAtTheTap) {
    auto generator = std::make_shared<FakeFreeGachaGenerator>();
    std::vector<std::pair<Price, ItemId>> taps;
    FreeGachaStoreCategoryData category(generator, [&](const Price& price, const ItemId& id) { taps.emplace_back(price, id); });
    ASSERT_EQ(category.Items().Count(), 1u);
    // Holds a reference to the first item, which keeps it alive after the replacement and lets the
    // test check that it has stopped following the generator.
    auto first = category.Items().At(0);

    std::vector<std::size_t> replaced;
    // The subscription is kept in a local so that it lasts through the Set below. It observes
    // replace events only.
    auto subscription = category.Items().ObserveReplace().Subscribe(
        [&](const Platform::Rx::CollectionReplaceEvent<std::shared_ptr<IFreeGachaStoreItemData>>& e) {
            replaced.push_back(e.Index);
            EXPECT_EQ(e.OldValue, first);
        });
    generator->price.Set(AdPrice());
    // One event at index 0, with the count still 1 below, means the price change swapped the item
    // in one step rather than removing one and adding another.
    EXPECT_EQ(replaced, std::vector<std::size_t>{0});
    ASSERT_EQ(category.Items().Count(), 1u);
    auto second = category.Items().At(0);
    EXPECT_NE(second, first);

    // Bought while no chest can be taken; the replaced item follows the generator no more.
    generator->canTake.Set(false);
    EXPECT_TRUE(second->IsBought().Value());
    // The first item still reads false although canTake is now off, so its link to the generator
    // was cut when it was replaced.
    EXPECT_FALSE(first->IsBought().Value());
    generator->canTake.Set(true);
    EXPECT_FALSE(second->IsBought().Value());

    // The chest changes after the second item was made. The tap must report "iron_chest", not the
    // starting "oak_chest", so the id has to be read when the tap happens.
    generator->current.Set(ItemId("iron_chest"));
    second->PurchaseBtnData().Purchase();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].first, AdPrice());
    EXPECT_EQ(taps[0].second, ItemId("iron_chest"));
}

TEST_F(StoreCategoryDataTest, ADealRefreshReplacesTheItemsInOrderAndEndsTheCardTapsOfTheDealsThatLeft) {
    auto old1 = Deal("r1", 5);
    auto old2 = Deal("r2", 3);
    deals->items.Set({old1, old2});
    // Receives its own copy of the pointer; the fixture's stays valid, and the refresh further
    // down goes through it.
    FakeStoreModule store(deals);
    std::vector<std::string> infos;
    std::vector<std::pair<std::shared_ptr<IStoreItem>, std::function<void()>>> purchases;
    // The purchase callback keeps onSuccess instead of running it, which opens a gap between the
    // tap and the success where the item must still be unbought.
    ResearchersStoreCategoryData category(
        store, world.Resolve<Models::Managers::ICardDataFactory>(),
        world.Resolve<GameLogic::Modules::Researchers::IResearchersModule>(),
        [&](const auto& researcher) { infos.push_back(researcher->Id().ToString()); },
        [&](const std::shared_ptr<IStoreItem>& item, std::function<void()> onSuccess) { purchases.emplace_back(item, onSuccess); });
    ASSERT_EQ(category.Items().Count(), 2u);
    ASSERT_NE(category.Timer(), nullptr);
    EXPECT_EQ(category.Timer()->Value(), TimeLeft(TypedEntities::TimeStamp(3600)));

    // A tap buys the deal; only the callback (run after a successful purchase) marks it bought.
    auto oldCard = category.Items().At(0)->CardData();
    category.Items().At(0)->PurchaseBtnData().Purchase();
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].first, old1);
    EXPECT_FALSE(category.Items().At(0)->IsBought().Value());
    // Plays the part of a purchase that has succeeded.
    purchases[0].second();
    EXPECT_TRUE(category.Items().At(0)->IsBought().Value());
    oldCard->Clicked();
    EXPECT_EQ(infos, std::vector<std::string>{"r1"});

    auto new1 = Deal("r2", 7);
    auto new2 = Deal("r1", 9);
    // The researchers come in the opposite order, r2 before r1, so a category that kept old
    // positions or matched items by researcher would fail the index checks.
    deals->items.Set({new1, new2});
    ASSERT_EQ(category.Items().Count(), 2u);
    EXPECT_EQ(category.Items().At(0)->Item(), new1);
    EXPECT_EQ(category.Items().At(1)->Item(), new2);
    EXPECT_FALSE(category.Items().At(1)->IsBought().Value());
    oldCard->Clicked();  // the deal has left: its card opens nothing
    EXPECT_EQ(infos, std::vector<std::string>{"r1"});
    // The card of a current deal still opens its info, so the refresh ended just the old taps.
    category.Items().At(0)->CardData()->Clicked();
    EXPECT_EQ(infos, (std::vector<std::string>{"r1", "r2"}));
}

TEST_F(StoreCategoryDataTest, ADealOfAResearcherTheWorldLacksOrWithoutRewardsIsLeftOutWithAnError) {
    auto empty = std::make_shared<GameLogic::Modules::Store::ResearcherStoreItem>(
        std::make_shared<Balance::Store::StoreData>(Record("", Balance::Store::StoreItemType::Researcher, Gems(1), {})));
    // The two unusable deals stand around no valid one but ahead of it, so the surviving r2 must
    // move up to index 0 without leaving gaps.
    deals->items.Set({Deal("nobody", 5), empty, Deal("r2", 1)});
    FakeStoreModule store(deals);
    Platform::ScopedEngineLogCapture log;
    // Both callbacks are empty. Calling an empty std::function throws, so the purchase at the end
    // passes only if the item checks before calling.
    ResearchersStoreCategoryData category(store, world.Resolve<Models::Managers::ICardDataFactory>(),
                                          world.Resolve<GameLogic::Modules::Researchers::IResearchersModule>(), {}, {});
    ASSERT_EQ(category.Items().Count(), 1u);
    EXPECT_EQ(category.Items().At(0)->Rewards()[0].RewardId, "r2");
    EXPECT_TRUE(log.Contains("offers the researcher 'nobody' the world lacks"));
    EXPECT_TRUE(log.Contains("has no rewards; the shop leaves it out"));
    category.Items().At(0)->PurchaseBtnData().Purchase();  // no action: nothing happens
}

TEST(TimeWrapStoreCategoryDataTest, ATimeSkipPackShowsTheModulesLiveCountAndAnUnknownSkipIsLeftOut) {
    ShopWorld shop;
    auto skips = shop.Resolve<GameLogic::Modules::ITimeSkipModule>();
    // Makes a pack priced at 15 that grants one piece of the given skip; the skip id alone decides
    // whether the pack can be shown.
    const auto pack = [](const char* id, const char* skip) {
        return std::make_shared<GameLogic::Modules::Store::TimeWrapStoreItem>(
            Record(id, Balance::Store::StoreItemType::Experiment, Gems(15), {{Balance::Rewards::RewardType::Experiment, skip, BigDouble(1)}}));
    };
    FakeStoreModule store(std::make_shared<FakeResearcherGenerator>(), {}, {pack("glass_pack", "hourglass_1h"), pack("odd_pack", "no_such_glass")});
    std::vector<std::shared_ptr<ITimeWrapStoreItemData>> taps;
    // Capture starts before the category is built, because the unknown skip is reported during
    // construction.
    Platform::ScopedEngineLogCapture log;
    TimeWrapStoreCategoryData category(store.ShopTimeWrapCategory(), skips,
                                       [&](const std::shared_ptr<ITimeWrapStoreItemData>& item, std::function<void()> onSuccess) {
                                           // A pack passes no success callback, unlike a deal,
                                           // which uses one to mark itself bought.
                                           EXPECT_FALSE(onSuccess);
                                           taps.push_back(item);
                                       });
    ASSERT_EQ(category.Items().Count(), 1u);
    EXPECT_TRUE(log.Contains("The time-skip pack 'odd_pack' cannot be shown: No time skip with id no_such_glass found!"));
    auto item = category.Items().At(0);
    EXPECT_EQ(item->Id(), TypedEntities::StoreItemId("glass_pack"));

    const TypedEntities::TimeSkipId glass("hourglass_1h");
    EXPECT_EQ(item->StoredAmount().Value(), skips->GetSkipAmount(glass).Value());
    skips->AddTimeSkip(glass, 3);
    EXPECT_EQ(item->StoredAmount().Value(), skips->GetSkipAmount(glass).Value());
    // Reads the count instead of assuming it, so the check holds for any starting amount: with 3
    // held, Use must leave 2.
    const int held = item->StoredAmount().Value();
    item->Use();
    EXPECT_EQ(item->StoredAmount().Value(), held - 1);

    item->PurchaseBtnData().Purchase();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], item);
}

}  // namespace
}  // namespace UI::Screens::Shop
