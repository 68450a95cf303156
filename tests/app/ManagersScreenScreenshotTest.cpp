// The researchers tab and the researcher info dialog drawn by the SDL layer, over the shipped
// main world's researchers: three owned (one with enough cards for its next level), the rest not.

#include <gtest/gtest.h>

#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "UI/Models/Managers/ManagersScreenModel.h"
#include "UI/Screens/Managers/ManagerInfoScreen.h"
#include "UI/Screens/Managers/ManagersScreen.h"
#include "support/ShippedScreenWorld.h"
#include "support/ShotScene.h"

namespace UI::Screens::Managers {
namespace {

using App::Testing::Count;
using App::Testing::Light;
using App::Testing::Near;
using App::Testing::ShippedScreenWorld;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

void OwnSome(Platform::Di::Container& screens) {
    auto resources = screens.Resolve<GameLogic::Modules::Resource::IResourceModule>();
    resources->AddAmount(ItemId("rs0001"), BigDouble(1.0));
    resources->AddAmount(ItemId("rs0005"), BigDouble(1.0));
    resources->AddAmount(ItemId("rs0006"), BigDouble(40.0));  // ready for its next level
}

TEST(ManagersScreenTest, Screenshot) {
    App::Testing::ShotScene scene;
    ShippedScreenWorld shipped;
    OwnSome(*shipped.screens);
    ManagersScreen::Register(scene.registry);
    auto& root = scene.registry.Instantiate(ManagersScreen::TemplateName, &scene.canvas);
    auto& screen = *root.Owner().GetComponent<ManagersScreen>();
    auto& screens = *shipped.screens;
    screen.Bind(std::make_shared<Models::Managers::ManagersScreenModel>(
        screens.Resolve<GameLogic::Modules::Researchers::IResearchersModule>(),
        screens.Resolve<Models::Managers::ICardDataFactory>(), screens.Resolve<Models::Factories::DynamicModelsFactory>()));
    screen.Show();
    scene.shot.Frames(10);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "managers-screen.png");
    ASSERT_TRUE(picture->IsLoaded());
    const std::string tree = App::Testing::Screenshot::Tree(root);
    EXPECT_NE(tree.find("text=\"3/34\""), std::string::npos) << tree;

    // The header: the counter's light text on the left, the blue sort button on the right.
    EXPECT_GT(Count(*picture, 40, 40, 300, 80, Light), 200);
    EXPECT_TRUE(Near(picture->At(640, 30), 0x3C6E9E, 12)) << std::hex << picture->At(640, 30);
    // Three owned cards in the first row (y 264..684), the first available one below its heading
    // (y 802..1222), at the left.
    for (int x : {210, 540, 870}) EXPECT_FALSE(Near(picture->At(x, 450), 0x1F2330, 8)) << x;
    EXPECT_FALSE(Near(picture->At(210, 1000), 0x1F2330, 8));
    EXPECT_GT(Count(*picture, 60, 710, 400, 60, Light), 100);  // "Ready to join"
    scene.shot.App().Shutdown();
}

TEST(ManagerInfoScreenTest, Screenshot) {
    App::Testing::ShotScene scene;
    ShippedScreenWorld shipped;
    OwnSome(*shipped.screens);
    ManagerInfoScreen::Register(scene.registry);
    auto& root = scene.registry.Instantiate(ManagerInfoScreen::TemplateName, &scene.canvas);
    auto& dialog = *root.Owner().GetComponent<ManagerInfoScreen>();
    auto& screens = *shipped.screens;
    dialog.Bind(screens.Resolve<Models::Factories::DynamicModelsFactory>()->CreateManagerInfo(
        screens.Resolve<GameLogic::Modules::Researchers::IResearchersModule>()->GetResearcher(ItemId("rs0006"))));
    dialog.Show();
    scene.shot.Frames(40);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "manager-info-dialog.png");
    ASSERT_TRUE(picture->IsLoaded());
    const std::string tree = App::Testing::Screenshot::Tree(root);
    EXPECT_NE(tree.find("text=\"Level 1\""), std::string::npos) << tree;

    // The panel (1000 x 1320) in the middle: x 40..1040, y 300..1620; the dim around it.
    EXPECT_TRUE(Near(picture->At(540, 310), 0x2B3040, 8)) << std::hex << picture->At(540, 310);
    EXPECT_FALSE(Near(picture->At(20, 960), 0x2B3040, 8));
    // The green upgrade button at the bottom (enough cards), y 1430..1570.
    EXPECT_TRUE(Near(picture->At(700, 1500), 0x4CAF50, 12)) << std::hex << picture->At(700, 1500);
    // The name in the header.
    EXPECT_GT(Count(*picture, 80, 340, 500, 90, Light), 200);
    scene.shot.App().Shutdown();
}

}  // namespace
}  // namespace UI::Screens::Managers
