// The developer's cheat screen drawn by the SDL layer over the shipped main world: one row per
// command with its argument boxes, the error line and the busy cover.

#include <gtest/gtest.h>

#include "Cheats/CheatScreen.h"
#include "Cheats/CheatWidget.h"
#include "support/ShippedScreenWorld.h"
#include "support/ShotScene.h"

namespace Cheats {
namespace {

using App::Testing::Count;
using App::Testing::Light;
using App::Testing::Near;

TEST(CheatWidgetTest, Screenshot) {
    App::Testing::ShotScene scene;
    App::Testing::ShippedScreenWorld shipped;
    CheatScreen::Register(scene.registry);
    auto& root = scene.registry.Instantiate(CheatScreen::TemplateName, &scene.canvas);
    auto& screen = *root.Owner().GetComponent<CheatScreen>();
    auto model = std::make_shared<CheatScreenModel>(shipped.screens);
    screen.Bind(model);
    screen.Show();
    model->Run(model->Command("AddResearcher"), {std::nullopt, std::nullopt});
    scene.shot.Frames(40);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "cheat-screen.png");
    ASSERT_TRUE(picture->IsLoaded());
    const std::string tree = App::Testing::Screenshot::Tree(root);
    EXPECT_NE(tree.find("text=\"AddResearcher: The parameter 'id' has no value\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("text=\"None\""), std::string::npos) << "the feature drop-down starts on its first choice" << tree;

    // Rows of 150 px from y 260, 12 apart: each command's blue button on the left with its light
    // name, the argument boxes to its right.
    constexpr int top = 260;
    constexpr int pitch = 162;
    for (int row = 0; row < 10; ++row) {
        const int y = top + pitch * row + 75;
        if (y > 1900) break;
        EXPECT_TRUE(Near(picture->At(200, y - 45), 0x3C6E9E, 24)) << row << " " << std::hex << picture->At(200, y - 45);
        EXPECT_GT(Count(*picture, 80, y - 25, 280, 50, Light), 40) << row;
    }
    // SetRank's input (dark) with its default "1", and the error line in red above the rows.
    EXPECT_TRUE(Near(picture->At(640, top + 75), 0x11141B, 16)) << std::hex << picture->At(640, top + 75);
    EXPECT_GT(Count(*picture, 40, 160, 900, 80, [](std::uint32_t p) { return Near(p, 0xFF8A7A, 40); }), 200);
    scene.shot.App().Shutdown();
}

}  // namespace
}  // namespace Cheats
