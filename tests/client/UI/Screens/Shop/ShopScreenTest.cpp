/*
 * Binds a shop model to the screen in the shipped UI tree and checks how the nodes react when the
 * data behind the model changes. Each test passes its model to Bind, changes a generator, a module
 * or the scroll position, and reads the outcome through node paths under Page. Offer changes get a
 * frame before they are read; deals and the battle-pass flag are read at once, so those have to
 * reach the views synchronously.
 */
#include "UI/Screens/Shop/ShopScreen.h"

#include <gtest/gtest.h>

#include "UI/Screens/Shop/ShopTemplates.h"
#include "UI/Screens/Shop/ShopTestSupport.h"
#include "UI/Screens/Shop/TimeWrapConfirmScreen.h"
#include "log/EngineLog.h"

namespace UI::Screens::Shop {
namespace {

using namespace ShopTests;
using Category = ShopScreen::ShopCategory;

// Ends with a slash because Node appends the relative path as it is: "Offers" becomes
// UIRoot/Screens/ShopScreen/Page/Content/Offers.
constexpr const char* Page = "UIRoot/Screens/ShopScreen/Page/Content/";

// The shop screen of the shipped world's UI root, bound through the screen manager.
class ShopScreenTest : public testing::Test {
protected:
    void Bind(std::shared_ptr<ShopScreenModel> shopModel) {
        model = std::move(shopModel);
        shop.world.manager->Bind(model);
        shop.world.manager->Show<ShopScreenModel>();
        shop.world.ui.Frames(2);
    }
    Platform::Ui::RectTransform& Node(const std::string& path) { return shop.world.ui.Get(Page + path); }
    // Takes the parents into account, so a node whose own flag is on still counts as inactive
    // under an inactive parent.
    bool Active(const std::string& path) { return Node(path).Owner().ActiveInHierarchy(); }
    // The live children of a node, in order.
    std::vector<Platform::Engine::GameObject*> Children(const std::string& path) {
        std::vector<Platform::Engine::GameObject*> children;
        const auto& node = Node(path).Owner();
        // Skips children that are switched off or destroyed but still listed, so that the result
        // counts just the views in use.
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            if (auto& child = node.Child(i); child.ActiveSelf() && !child.IsDestroyed()) children.push_back(&child);
        return children;
    }
    ShopScreen& Screen() { return *shop.world.ui.Get("UIRoot/Screens/ShopScreen").Owner().GetComponent<ShopScreen>(); }

    ShopWorld shop{{{"timewrap.use", "Use ({0})"}, {"price.free", "Free"}, {"adreward.video", "Watch"}},
                   [](Platform::Ui::TemplateRegistry& registry) { ShopTemplates::Register(registry); }};
    // Declared after shop, so the fixture lets go of the model before the world is torn down.
    std::shared_ptr<ShopScreenModel> model;
};

TEST_F(ShopScreenTest, TheOfferListShowsWhileAnOfferIsLive) {
    Bind(shop.MakeModel());
    auto offers = shop.world.Offers();
    ASSERT_EQ(offers->Offer().Count(), 0u);
    EXPECT_FALSE(Active("Offers"));
    shop.world.TriggerOffers();
    shop.world.ui.Frame();
    ASSERT_GT(offers->Offer().Count(), 0u);
    EXPECT_TRUE(Active("Offers"));
    // Three live offers, for example, must give four children.
    EXPECT_EQ(Children("Offers").size(), offers->Offer().Count() + 1);  // the panels and the anchor
    while (offers->Offer().Count() > 0) offers->TakeOffer(offers->Offer().At(0)->Id());
    shop.world.ui.Frame();
    EXPECT_FALSE(Active("Offers"));
}

TEST_F(ShopScreenTest, ADealRefreshEndsTheOldViewsAndAddsTheNewOnesInOrderAndTheFreeChestKeepsItsView) {
    auto deals = std::make_shared<FakeResearcherGenerator>();
    // Both deals name the same researcher and differ in count alone, which makes the amount text
    // the mark that tells the views apart and shows their order.
    deals->items.Set({Deal("rs0026", 5), Deal("rs0026", 6)});
    auto store = std::make_shared<FakeStoreModule>(deals);
    auto generator = std::make_shared<FakeFreeGachaGenerator>();
    Bind(shop.MakeModel(nullptr, generator, store));
    const auto amounts = [&] {
        std::vector<std::string> texts;
        for (auto* item : Children("Researchers/Items"))
            texts.push_back(shop.world.ui.TextOf(*Platform::Ui::RectTransform::Of(*item->FindChild("Amount"))));
        return texts;
    };
    EXPECT_EQ(amounts(), (std::vector<std::string>{"x5", "x6"}));
    const auto old = Children("Researchers/Items");
    deals->items.Set({Deal("rs0026", 7), Deal("rs0026", 8), Deal("rs0026", 9)});
    // No frame runs between the Set and this read: the old views must already be off and the new
    // ones in place.
    EXPECT_EQ(amounts(), (std::vector<std::string>{"x7", "x8", "x9"}));
    for (auto* view : old) EXPECT_TRUE(view->IsDestroyed() || !view->ActiveSelf());

    const auto freeViews = Children("FreeChest/Items");
    ASSERT_EQ(freeViews.size(), 1u);
    generator->price.Set(TypedEntities::Price(std::nullopt, std::nullopt, TypedEntities::AdPlacement("free_chest_ad")));
    shop.world.ui.Frame();
    // Compares pointers, so a view that was destroyed and rebuilt with equal content would fail
    // here.
    EXPECT_EQ(Children("FreeChest/Items"), freeViews);
    EXPECT_EQ(shop.world.ui.TextOf(Node("FreeChest/Items/Item/Purchase/Row/Label")), "Watch");  // bound to the new price
}

TEST_F(ShopScreenTest, ScrollingToACategoryBringsItsSectionToTheTopOnceAndAnUnknownOneStays) {
    Bind(shop.MakeModel());
    auto& content = shop.world.ui.Get("UIRoot/Screens/ShopScreen/Page/Content");
    const auto& target = shop.world.ui.Get("UIRoot/Screens/ShopScreen/Page/Target");
    // The second call must leave the content where the first put it. A scroll that added its
    // offset again instead of measuring from the current position would drift.
    for (const auto category : {Category::Crystals, Category::TimeWrap, Category::ManaOrEfir}) {
        Screen().ScrollToCategory(category);
        const auto first = content.WorldPosition();
        Screen().ScrollToCategory(category);
        EXPECT_EQ(content.WorldPosition().Y, first.Y) << static_cast<int>(category);
    }
    Screen().ScrollToCategory(Category::Crystals);
    EXPECT_NEAR(Node("Crystals/Anchor").WorldPosition().Y, target.WorldPosition().Y, 0.5f);

    Platform::ScopedEngineLogCapture log;
    const auto before = content.WorldPosition();
    // A value outside the enum's sections must be logged and must not move the content.
    Screen().ScrollToCategory(static_cast<Category>(42));
    EXPECT_EQ(content.WorldPosition().Y, before.Y);
    EXPECT_TRUE(log.Contains("The shop has no section for the category 42"));
}

TEST_F(ShopScreenTest, TheBannerFollowsTheFlagAlsoWhileTheShopIsHidden) {
    auto pass = std::make_shared<Support::FakeBattlePassModule>();
    Bind(shop.MakeModel(pass));
    EXPECT_TRUE(Active("BattlePass"));
    shop.world.manager->Hide<ShopScreenModel>();
    pass->ActivatePremium();
    // Reads the banner's own flag, since the screen above it is hidden and ActiveInHierarchy would
    // mix the two states.
    EXPECT_FALSE(Node("BattlePass").Owner().ActiveSelf());
    pass->isPremium.Set(false);
    EXPECT_TRUE(Node("BattlePass").Owner().ActiveSelf());
}

}  // namespace
}  // namespace UI::Screens::Shop
