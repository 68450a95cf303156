// The production info dialog drawn by the SDL layer: the shipped main world's woodcutter (two cost
// items: crowns and grain) with its manager at level 2, holding enough crowns but too little grain.

#include <gtest/gtest.h>

#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "UI/Screens/ProductionInfo/ProductionInfoScreen.h"
#include "support/ShippedScreenWorld.h"
#include "support/ShotScene.h"

namespace UI::Screens::ProductionInfo {
namespace {

using App::Testing::Count;
using App::Testing::Light;
using App::Testing::Near;
using App::Testing::ShippedScreenWorld;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

TEST(ProductionInfoScreenTest, Screenshot) {
    App::Testing::ShotScene scene;
    ShippedScreenWorld shipped;
    auto& screens = shipped.screens;
    auto resources = screens->Resolve<GameLogic::Modules::Resource::IResourceModule>();
    resources->SetAmount(ItemId("crowns"), BigDouble(5000.0));
    resources->SetAmount(ItemId("grain"), BigDouble(100.0));
    resources->AddAmount(ItemId("rs0006"), BigDouble(4.0));  // level 1, then 2 with the cards it takes
    auto researcher = screens->Resolve<GameLogic::Modules::Researchers::IResearchersModule>()->GetResearcher(ItemId("rs0006"));
    researcher->Upgrade();
    resources->AddAmount(ItemId("rs0006"), BigDouble(2.0));  // enough for the next level

    ProductionInfoScreen::Register(scene.registry);
    auto& root = scene.registry.Instantiate(ProductionInfoScreen::TemplateName, &scene.canvas);
    auto& dialog = *root.Owner().GetComponent<ProductionInfoScreen>();
    auto model = screens->Resolve<Models::Factories::DynamicModelsFactory>()->GetProductionInfo(
        screens->Resolve<GameLogic::Modules::Generators::GeneratorsModule>()->GetGenerator(ItemId("woodcutter")));
    dialog.Bind(model);
    dialog.Show();
    // Each picture by the sprite name the game gives it.
    scene.Sprite(root, "Panel/TitleIcon", "woodcutter");
    scene.Sprite(root, "Panel/Upper/ResourceImage", "timber");
    scene.Sprite(root, "Panel/Upper/Prices/Price0/Icon", "crowns");
    scene.Sprite(root, "Panel/Upper/Prices/Price1/Icon", "grain");
    const char* stats[] = {"GeneratorPayoutMultiplier", "GeneratorCostReduction", "GenManagerAndSpeedMult",
                           "GeneratorCritChance", "GeneratorCritPowerMult"};
    for (int i = 0; i < 5; ++i) scene.Sprite(root, ("Panel/Upper/Bonuses/Bonus" + std::to_string(i) + "/Icon").c_str(), stats[i]);
    scene.Sprite(root, "Panel/Manager/Card/Portrait", "rs0006");
    scene.Sprite(root, "Panel/Manager/Card/Stat", "GenManagerAndSpeedMult");
    scene.Sprite(root, "Panel/Manager/Card/Target", "woodcutter");
    scene.Sprite(root, "Panel/Manager/Manages/Icon", "woodcutter");
    scene.Sprite(root, "Panel/Manager/CurrentStat/Icon", "GenManagerAndSpeedMult");
    scene.Sprite(root, "Panel/Manager/NextStat/Icon", "GenManagerAndSpeedMult");
    scene.Sprite(root, "Panel/Manager/Upgrade/Icon", "crowns");
    scene.shot.Frames(40);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "production-info.png");
    ASSERT_TRUE(picture->IsLoaded());
    const std::string tree = App::Testing::Screenshot::Tree(root);
    EXPECT_NE(tree.find("text=\"Produces logs\""), std::string::npos) << tree;

    // The panel (1000 x 1540) sits in the middle: x 40..1040, y 190..1730; the dim lies around it.
    EXPECT_TRUE(Near(picture->At(540, 200), 0x2B3040, 8)) << std::hex << picture->At(540, 200);
    EXPECT_FALSE(Near(picture->At(20, 960), 0x2B3040, 8));
    // The close button, red, in the panel's top right corner.
    EXPECT_TRUE(Near(picture->At(970, 220), 0xB5483A, 24)) << std::hex << picture->At(970, 220);
    // The title's text and the first price row's amount: light pixels inside their rectangles.
    EXPECT_GT(Count(*picture, 190, 215, 500, 100, Light), 400);
    EXPECT_GT(Count(*picture, 140, 560, 300, 50, Light), 100);
    // The second price row (grain, too little held) is drawn in the disabled colour.
    EXPECT_GT(Count(*picture, 140, 622, 300, 50, [](std::uint32_t p) { return Near(p, 0xE0584A, 40); }), 50);
    // The third price row is hidden: only the section's colour there.
    EXPECT_EQ(Count(*picture, 140, 684, 300, 50, Light), 0);
    // The manager block at the bottom, with its green upgrade button (enough cards).
    EXPECT_TRUE(Near(picture->At(880, 1640), 0x4CAF50, 12)) << std::hex << picture->At(880, 1640);
    scene.shot.App().Shutdown();
}

}  // namespace
}  // namespace UI::Screens::ProductionInfo
