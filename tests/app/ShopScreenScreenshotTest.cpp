// The shop tab over the shipped main world, drawn through the SDL host with the game's sprites and
// English texts: scrolled to the top with the starting offer, at the gem packs (with their sale
// badge) and at the chests (with their rarity badge and description).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameLogic/Modules/IFeaturesModule.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "UI/Screens/Shop/ShopTemplates.h"
#include "support/FakeUIManager.h"
#include "support/PictureProbe.h"
#include "support/ScreenTestWorld.h"
#include "support/ShippedScreenWorld.h"
#include "support/ShotScene.h"

namespace UI::Screens::Shop {
namespace {

using App::Testing::LightPixels;
using App::Testing::PictureRect;
namespace M = GameLogic::Modules;

// One screen is captured three times, at the top, at the crystals and at the chests. Node
// rectangles are read again after each scroll, since scrolling moves the content and a rectangle
// belongs to the capture taken at that position.
TEST(ShopScreenTest, Screenshot) {
    App::Testing::ShotScene scene;
    App::Testing::ShippedScreenWorld shipped;
    auto& screens = *shipped.screens;
    auto& dialogs = Platform::Engine::GameObject::Create("Dialogs").AddComponent<Support::FakeUIManager>();
    screens.BindInstance<Support::FakeRewardViewService, Modules::Rewards::IRewardViewService>(
        std::make_shared<Support::FakeRewardViewService>());
    Support::ScreenTestWorld::BindShopServices(screens, dialogs);
    // The offers are triggered before the model is created, and the check on ActiveOffers below
    // depends on at least one being active.
    screens.Resolve<M::Offers::IOfferModule>()->TriggerNewOffers();
    // A player whose card shop is open, and the store's prices as the billing adapter sets them.
    screens.Resolve<M::IFeaturesModule>()->Activate(NewLogic::TypedEntities::Features::Store);
    shipped.world.world->Start();  // the modules follow the frames
    shipped.world.updater.Frame(0.1f);
    const std::pair<const char*, const char*> prices[] = {{"brindlemoor.gems.pouch", "$0.99"}, {"brindlemoor.gems.casket", "$4.99"},
                                                          {"brindlemoor.gems.hoard", "$9.99"}, {"brindlemoor.gems.treasury", "$19.99"}};
    // The first pair supplies the "$0.99" that the crystals card must show on its purchase label
    // further down.
    for (const auto& [product, price] : prices) Localization::LocalizationFacade::Iaps().SetIapLocale(TypedEntities::IapId(product), price);
    auto model = ShopScreenModel::Create(screens);

    // The template has to be in the registry before Instantiate can look it up by name.
    ShopTemplates::Register(scene.registry);
    auto& root = scene.registry.Instantiate(ShopScreen::TemplateName, &scene.canvas);
    auto& screen = *root.Owner().GetComponent<ShopScreen>();
    // The screen gets its model before it is shown, so the frames that follow draw it with data.
    screen.Bind(model);
    screen.Show();
    // Paths are given relative to the scrolled content: "Offers/Offer/Name" is looked up as
    // "Page/Content/Offers/Offer/Name" under the screen's root.
    const auto node = [&](const std::string& path) -> Platform::Ui::RectTransform& {
        return scene.ui.Get(root, "Page/Content/" + path);
    };
    scene.shot.Frames(30);
    const auto top = scene.shot.Capture(App::Testing::Screenshot::Folder() / "shop-top.png");
    ASSERT_TRUE(top->IsLoaded());
    // This is an assertion that ends the test, because the lookups below need an offer card to
    // exist.
    ASSERT_GT(model->Offers().ActiveOffers().Count(), 0u);
    EXPECT_TRUE(node("Offers").Owner().ActiveInHierarchy());
    EXPECT_EQ(scene.ui.TextOf(node("Offers/Offer/Name")), "A gift for the new ruler");
    // TextOf reads only the string a label holds. Counting light pixels in its rectangle shows
    // that the text also reached the picture, so the two checks are used together here and below.
    EXPECT_GT(LightPixels(*top, node("Offers/Offer/Purchase/Row/Label")), 100);
    ASSERT_GT(model->StoreScreenData().Researchers().Items().Count(), 0u);
    EXPECT_TRUE(node("Researchers/Bottom").Owner().ActiveInHierarchy());  // the countdown to the next deals
    // The researcher deals come right under the offers, without overlapping them.
    const auto offers = PictureRect(node("Offers"));
    const auto deals = PictureRect(node("Researchers"));
    // Picture rectangles have y growing downwards, so Y + Height is the lower edge. One pixel of
    // overlap is tolerated: offers ending at 700.5 pass with deals starting at 700.
    EXPECT_LE(offers.Y + offers.Height, deals.Y + 1.0f);

    screen.ScrollToCategory(ShopScreen::ShopCategory::Crystals);
    // The frames let the new scroll position reach the layout and the drawing before the capture.
    scene.shot.Frames(5);
    const auto gems = scene.shot.Capture(App::Testing::Screenshot::Folder() / "shop-crystals.png");
    ASSERT_TRUE(gems->IsLoaded());
    const auto header = PictureRect(node("Crystals/Header"));
    // The section's header must end up within the top 120 pixels, and the next check keeps it from
    // being scrolled past the upper edge.
    EXPECT_LT(header.Y, 120.0f);
    EXPECT_GE(header.Y, 0.0f);
    EXPECT_EQ(scene.ui.TextOf(node("Crystals/Items/Item/Name")), "80");
    EXPECT_GT(LightPixels(*gems, node("Crystals/Items/Item/Name")), 50);
    EXPECT_EQ(scene.ui.TextOf(node("Crystals/Items/Item/Purchase/Row/Label")), "$0.99");
    EXPECT_GT(LightPixels(*gems, node("Crystals/Items/Item/Purchase/Row/Label")), 50);
    EXPECT_EQ(scene.ui.TextOf(node("Crystals/Items/Item/Sale/Label")), "Instant");
    EXPECT_GT(LightPixels(*gems, node("Crystals/Items/Item/Sale/Label")), 50);
    // The badge sits inside its card, above the pack's icon.
    const auto card = PictureRect(node("Crystals/Items/Item"));
    const auto sale = PictureRect(node("Crystals/Items/Item/Sale"));
    EXPECT_GE(sale.Y, card.Y);
    // The badge's lower edge may touch the icon's upper edge but not cross it. With the check
    // above, this keeps the badge between the card's top and the icon.
    EXPECT_LE(sale.Y + sale.Height, PictureRect(node("Crystals/Items/Item/Icon")).Y);

    screen.ScrollToCategory(ShopScreen::ShopCategory::Chests);
    scene.shot.Frames(5);
    const auto chests = scene.shot.Capture(App::Testing::Screenshot::Folder() / "shop-chests.png");
    ASSERT_TRUE(chests->IsLoaded());
    // With this prefix, node(chest + "Rarity") resolves to
    // "Page/Content/Chests/Items/Item/Rarity".
    const std::string chest = "Chests/Items/Item/";
    EXPECT_EQ(scene.ui.TextOf(node(chest + "Body/Name")), "Oak chest");
    EXPECT_EQ(scene.ui.TextOf(node(chest + "Rarity/Label")), "All rarities");
    EXPECT_GT(LightPixels(*chests, node(chest + "Rarity/Label")), 50);
    EXPECT_LE(PictureRect(node(chest + "Rarity")).Y + PictureRect(node(chest + "Rarity")).Height, PictureRect(node(chest + "ChestIcon")).Y);
    EXPECT_EQ(scene.ui.TextOf(node(chest + "Body/Description")), "Researcher cards, scrolls and more.");
    EXPECT_GT(LightPixels(*chests, node(chest + "Body/Description")), 50);
    const auto description = PictureRect(node(chest + "Body/Description"));
    const auto price = PictureRect(node(chest + "Body/Purchase"));
    // The description must end before the purchase button begins, here without the one pixel
    // allowance given to the offers.
    EXPECT_LE(description.Y + description.Height, price.Y);
}

}  // namespace
}  // namespace UI::Screens::Shop
