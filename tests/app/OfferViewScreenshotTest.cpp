// The offer dialog drawn by the SDL layer: the shipped starter bundle (300 gems, an iron chest and
// two four-hour hourglasses, profit 300) with two days left, its data made by the game's
// OfferDataFactory over the shipped main world.

#include <gtest/gtest.h>

#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "UI/Screens/Offers/OfferDataFactory.h"
#include "UI/Screens/Offers/OfferDialogScreen.h"
#include "UI/Screens/Offers/OfferTemplates.h"
#include "support/FakeUIManager.h"
#include "support/ShippedScreenWorld.h"
#include "support/ShotScene.h"

namespace UI::Screens::Offers {
namespace {

using App::Testing::Count;
using App::Testing::Light;
using App::Testing::Near;

TEST(OfferViewTest, Screenshot) {
    App::Testing::ShotScene scene;
    App::Testing::ShippedScreenWorld shipped;
    Localization::LocalizationFacade::Instance()->SetIapLocale(TypedEntities::IapId("brindlemoor.bundle.starter"), "$2.99");
    auto& world = shipped.world;
    auto& screens = shipped.screens;
    screens->Bind<UI::Models::Factories::RewardsDataFactory>([](Platform::Di::Container& c) {
        return std::make_shared<UI::Models::Factories::RewardsDataFactory>(
            c.Resolve<GameLogic::Modules::Researchers::IResearchersModule>());
    });
    auto& managerObject = Platform::Engine::GameObject::Create("Manager");
    auto& manager = managerObject.AddComponent<Support::FakeUIManager>();
    OfferDataFactory factory(screens->Resolve<Balance::MiscData>(), std::shared_ptr<Core::IUIManager>(std::shared_ptr<void>(), &manager),
                             screens->Resolve<GameLogic::Modules::Gacha::IGachaModule>(),
                             screens->Resolve<UI::Models::Factories::RewardsDataFactory>(),
                             screens->Resolve<UI::Models::Managers::ICardDataFactory>(),
                             screens->Resolve<GameLogic::Modules::Researchers::IResearchersModule>(),
                             screens->Resolve<GameLogic::Common::ITimeProvider>());
    const auto& store = *world.balance->Store;
    const auto bundle = std::find_if(store.begin(), store.end(), [](const auto& item) { return item.InternalId.ToString() == "starter_bundle"; });
    ASSERT_NE(bundle, store.end());
    const auto now = screens->Resolve<GameLogic::Common::ITimeProvider>()->Now();
    const GameLogic::Modules::Offers::OfferModel offer(bundle->InternalId, bundle->Price, bundle->Rewards, 300,
                                                       now + Platform::TimeSpan(2, 0, 0, 5), true);
    auto data = factory.CreateOfferData(offer, [](const TypedEntities::Price&) {});

    OfferTemplates::Register(scene.registry);
    auto& root = scene.registry.Instantiate(OfferDialogScreen::TemplateName, &scene.canvas);
    auto& dialog = *root.Owner().GetComponent<OfferDialogScreen>();
    dialog.Bind(std::make_shared<OfferDialogModel>(data));
    dialog.Show();
    scene.shot.Frames(40);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "offer-dialog.png");
    ASSERT_TRUE(picture->IsLoaded());
    const std::string tree = App::Testing::Screenshot::Tree(root);
    EXPECT_NE(tree.find("text=\"Starter bundle\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("text=\"300x value\""), std::string::npos) << tree;
    EXPECT_TRUE(scene.ui.Get(root, "Panel/Layouts/ChestTwoResource").Owner().ActiveSelf()) << tree;

    // The panel (900 x 1000) in the middle: x 90..990, y 460..1460; the dim around it.
    EXPECT_TRUE(Near(picture->At(540, 470), 0x2B3145, 10)) << std::hex << picture->At(540, 470);
    EXPECT_FALSE(Near(picture->At(40, 960), 0x2B3145, 10));
    // The profit badge, red, at the left of the timer's row; the close button at the top right.
    EXPECT_TRUE(Near(picture->At(130, 610), 0xC0392B, 30)) << std::hex << picture->At(130, 610);
    // The badge's text stays inside it, clear of the name's row above.
    EXPECT_EQ(Count(*picture, 110, 500, 130, 80, Light), 0);
    EXPECT_TRUE(Near(picture->At(960, 485), 0xB5483A, 30)) << std::hex << picture->At(960, 485);
    // The name in gold and the countdown in light text, in their rows.
    EXPECT_GT(Count(*picture, 250, 505, 580, 90, [](std::uint32_t p) { return Near(p, 0xF2C14E, 40); }), 300);
    EXPECT_GT(Count(*picture, 370, 610, 340, 60, Light), 100);
    // The yellow purchase button (a store product) near the bottom.
    EXPECT_TRUE(Near(picture->At(360, 1305), 0xE8A317, 30)) << std::hex << picture->At(360, 1305);
}

}  // namespace
}  // namespace UI::Screens::Offers
