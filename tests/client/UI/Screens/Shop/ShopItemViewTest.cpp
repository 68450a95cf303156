/*
 * Builds single shop item views on a test canvas, binds data to them with Init and reads the
 * resulting widgets by path. After a first frame the tests change the data or the module behind it
 * and expect the same view to follow without another Init. Taps go through the test UI, so they
 * also prove that the tapped node is wired to its action. The purchase buttons mostly carry a null
 * callback, since those tests look at the display alone.
 */
#include "UI/Screens/Shop/ShopItems.h"

#include <gtest/gtest.h>

#include "UI/Screens/Shop/ShopTestSupport.h"
#include "UI/Screens/Shop/StoreCategoryData.h"
#include "ui/Builders.h"

namespace UI::Screens::Shop {
namespace {

using namespace ShopTests;
using Balance::Rewards::RewardType;
using Balance::Store::StoreItemType;

class ShopItemViewTest : public testing::Test {
protected:
    // The name becomes the root of the paths used later: a view made as "Free" is read through
    // "Free/Inactive".
    template <typename View>
    View& Make(const char* name) {
        return View::Build(Platform::Ui::Child(name, canvas));
    }
    std::string Text(const char* path) { return shop.world.ui.TextOf(shop.world.ui.Get(canvas, path)); }
    // Takes the parents into account: a node whose own flag is on still counts as inactive under a
    // hidden parent.
    bool Active(const char* path) { return shop.world.ui.Get(canvas, path).Owner().ActiveInHierarchy(); }
    // The store class and the price of 10 gems are the same for chests and resources, so a
    // difference in the shown name or description comes from the reward and the id.
    static std::shared_ptr<StaticStoreItemData> Pack(const char* id, RewardType type, const char* reward, double amount) {
        auto item = std::make_shared<GameLogic::Modules::Store::StaticStoreItem>(
            Record(id, StoreItemType::VirtualCurrencyHard, Gems(10), {{type, reward, BigDouble(amount)}}));
        return std::make_shared<StaticStoreItemData>(item, std::make_shared<Views::Elements::PurchaseBtnData>(item->Price(), nullptr));
    }

    // Declared before the canvas because the canvas is created from its world.
    ShopWorld shop{{{"store.iron_chest_pack.name", "Iron chest"},
                    {"shop.chest.desc", "Cards and more."},
                    {"timewrap.use", "Use ({0})"},
                    {"format.time.h", "{0}h"},
                    {"format.time.m", "{0}m"}}};
    Platform::Ui::RectTransform& canvas = shop.world.ui.CreateCanvas();
};

TEST_F(ShopItemViewTest, APackOfAResourceIsNamedByItsAmountAndAChestByItsStoreName) {
    struct Case {
        const char* id;
        RewardType type;
        const char* reward;
        double amount;
        const char* name;
        const char* description;
    };
    // A resource shows its amount in both texts, with grouping from a thousand on: 1500 reads
    // "1,500". The chest ignores its amount of 1 and takes its name from the table by store id.
    const Case cases[] = {{"gems_small", RewardType::Resources, "hardcurrency", 500, "500", "500"},
                          {"gems_big", RewardType::Resources, "hardcurrency", 1500, "1,500", "1,500"},
                          {"iron_chest_pack", RewardType::Gacha, "iron_chest", 1, "Iron chest", "Cards and more."}};
    for (const auto& c : cases) {
        auto& view = Make<Items::GachaItem>(c.id);
        view.Init(Pack(c.id, c.type, c.reward, c.amount));
        shop.world.ui.Frame();
        const std::string root = c.id;
        EXPECT_EQ(Text((root + "/Body/Name").c_str()), c.name) << c.id;
        EXPECT_EQ(Text((root + "/Body/Description").c_str()), c.description) << c.id;
        EXPECT_EQ(Text((root + "/Body/Purchase/Row/Label").c_str()), "10") << c.id;
    }
    // Another kind of data is refused.
    auto& deal = Make<ResearcherItem>("Deal");
    // This view needs researcher deal data; a pack makes Init throw instead of showing a
    // half-filled item.
    EXPECT_THROW(deal.Init(Pack("gems_small", RewardType::Resources, "hardcurrency", 5)), Platform::InvalidCastError);
}

TEST_F(ShopItemViewTest, ATimeSkipShowsItsUseWithTheHeldCountAndATapUsesOne) {
    auto skips = shop.Resolve<GameLogic::Modules::ITimeSkipModule>();
    const TypedEntities::TimeSkipId glass("hourglass_4h");
    // Brings the held count to zero whatever the world starts with: with 2 held it adds -2.
    skips->AddTimeSkip(glass, -skips->GetSkipAmount(glass).Value());
    auto item = std::make_shared<GameLogic::Modules::Store::TimeWrapStoreItem>(
        Record("hourglass_4h_pack", StoreItemType::Experiment, Gems(45), {{RewardType::Experiment, "hourglass_4h", BigDouble(1)}}));
    // The data is given the module's own amount property, so a change made through the module
    // shows up in StoredAmount. The callback captures by reference, which works because both
    // locals are declared before the data and outlive it.
    auto data = std::make_shared<TimeWrapStoreItemData>(item, skips->GetSkipAmount(glass), [&] { (void)skips->TryUseTimeSkip(glass); });
    data->SetPurchaseBtnData(std::make_shared<Views::Elements::PurchaseBtnData>(item->Price(), nullptr));
    auto& view = Make<TimeWrapItem>("Skip");
    view.Init(data);
    shop.world.ui.Frame();
    EXPECT_TRUE(Active("Skip/NoneHeld"));
    EXPECT_FALSE(Active("Skip/Use"));
    data->Use();  // none held: nothing changes
    EXPECT_EQ(data->StoredAmount().Value(), 0);

    // With 3 held the label reads "Use (3)"; the tap below spends one and both the amount and the
    // label go to 2.
    skips->AddTimeSkip(glass, 3);
    shop.world.ui.Frame();
    EXPECT_FALSE(Active("Skip/NoneHeld"));
    ASSERT_TRUE(Active("Skip/Use"));
    EXPECT_EQ(Text("Skip/Use/Label"), "Use (3)");
    shop.world.ui.Tap(shop.world.ui.Get(canvas, "Skip/Use"));
    EXPECT_EQ(data->StoredAmount().Value(), 2);
    EXPECT_EQ(Text("Skip/Use/Label"), "Use (2)");
}

TEST_F(ShopItemViewTest, TheFreeChestCountsDownWhileLockedAndATapOnThePictureBuysOnce) {
    auto generator = std::make_shared<FakeFreeGachaGenerator>();
    // The locked state: nothing to take and 3600 seconds to wait, which the timer shows as "1h
    // 0m".
    generator->canTake.Set(false);
    generator->available.Set(0);
    generator->timeToNext.Set(TimeLeft(TypedEntities::TimeStamp(3600)));
    int purchases = 0;
    FreeGachaStoreCategoryData category(generator, [&](const auto&, const auto&) { ++purchases; });
    auto& view = Make<FreeChestItem>("Free");
    view.Init(category.Items().At(0));
    shop.world.ui.Frame();
    EXPECT_TRUE(Active("Free/Inactive"));
    EXPECT_EQ(Text("Free/Inactive/Timer"), "1h 0m");
    EXPECT_FALSE(Active("Free/Purchase"));
    EXPECT_FALSE(Active("Free/Chest/Notification"));
    EXPECT_FALSE(Active("Free/Description"));
    // The picture stays on screen while the chest is locked, so a tap on it must not buy.
    shop.world.ui.Tap(shop.world.ui.Get(canvas, "Free/Chest"));
    EXPECT_EQ(purchases, 0);

    // Ready, locked and ready again several times: still one purchase per tap.
    for (int i = 0; i < 3; ++i) {
        // With the Set after this loop the chest is unlocked four times. If each unlock left
        // another tap handler behind, the single tap below would count several purchases instead
        // of 1.
        generator->canTake.Set(true);
        generator->canTake.Set(false);
    }
    generator->canTake.Set(true);
    generator->available.Set(2);
    generator->timeToNext.Set(std::nullopt);
    shop.world.ui.Frame();
    EXPECT_FALSE(Active("Free/Inactive"));
    EXPECT_TRUE(Active("Free/Purchase"));
    EXPECT_EQ(Text("Free/Chest/Notification/Count"), "2");
    shop.world.ui.Tap(shop.world.ui.Get(canvas, "Free/Chest"));
    EXPECT_EQ(purchases, 1);
    // The button is a second way to the same purchase and also adds exactly one.
    shop.world.ui.Tap(shop.world.ui.Get(canvas, "Free/Purchase"));
    EXPECT_EQ(purchases, 2);
}

TEST_F(ShopItemViewTest, ABoughtDealShowsItsMarkInPlaceOfThePrice) {
    auto deal = Deal("rs0026", 5);
    auto card = shop.Resolve<Models::Managers::ICardDataFactory>()->Create(
        shop.Resolve<GameLogic::Modules::Researchers::IResearchersModule>()->GetResearcher(TypedEntities::ItemId("rs0026")));
    auto data = std::make_shared<ResearcherStoreItemData>(deal, card,
                                                          std::make_shared<Views::Elements::PurchaseBtnData>(deal->Price(), nullptr));
    auto& view = Make<ResearcherItem>("Deal");
    view.Init(data);
    shop.world.ui.Frame();
    EXPECT_EQ(Text("Deal/Amount"), "x5");
    EXPECT_TRUE(Active("Deal/Purchase"));
    EXPECT_FALSE(Active("Deal/Owned"));
    // The view follows the deal's bought state by itself: there is no Init or Frame between this
    // call and the checks.
    deal->Buy();
    EXPECT_FALSE(Active("Deal/Purchase"));
    EXPECT_TRUE(Active("Deal/Owned"));
}

}  // namespace
}  // namespace UI::Screens::Shop
