// The old reward screen drawn by the SDL layer: a chest with its two buttons, then, opened all at once,
// its summary (which the old screen shows without content) and its continue button.

#include <gtest/gtest.h>

#include "UI/Screens/Old/RewardScreenView.h"
#include "support/ShotScene.h"

namespace UI::Screens::Old {
namespace {

using App::Testing::Count;
using App::Testing::Light;
using App::Testing::Near;

TEST(RewardScreenViewTest, Screenshot) {
    App::Testing::ShotScene scene;
    Logic::Models::Game::Items::ChestItem chestItem;
    Logic::Models::Game::Items::Item gold;
    auto chest = std::make_shared<ChestData>();
    chest->Chest = &chestItem;
    auto item = std::make_shared<ItemData>();
    item->Rewards = std::make_shared<Logic::Game::ItemAmount>(&gold, std::make_shared<Logic::Game::BigNumber>(5));
    chest->Items = {item};

    RewardScreenView::Register(scene.registry);
    auto& root = scene.registry.Instantiate(RewardScreenView::TemplateName, &scene.canvas);
    auto& view = *root.Owner().GetComponent<RewardScreenView>();
    view.ShowRewards({{chest}, nullptr});
    const auto inRoot = [&](const char* path) { return scene.ui.Get(root, path).Owner().ActiveInHierarchy(); };

    scene.shot.Frames(60);
    ASSERT_TRUE(inRoot("FastOpen"));
    const auto closed = scene.shot.Capture(App::Testing::Screenshot::Folder() / "old-reward-chest.png");
    ASSERT_TRUE(closed->IsLoaded());
    const auto dim = [](std::uint32_t p) { return !Near(p, 0x10131C, 12); };
    EXPECT_GT(Count(*closed, 340, 400, 400, 400, dim), 20000);  // the chest
    EXPECT_GT(Count(*closed, 400, 1625, 280, 70, Light), 50);   // "Continue"
    EXPECT_GT(Count(*closed, 400, 1775, 280, 70, Light), 50);   // "Open all at once"

    scene.ui.Tap(scene.ui.Get(root, "FastOpen"));
    scene.shot.Frames(60);
    ASSERT_TRUE(inRoot("ContinueSmall"));
    ASSERT_FALSE(inRoot("Item"));
    const auto summary = scene.shot.Capture(App::Testing::Screenshot::Folder() / "old-reward-summary.png");
    ASSERT_TRUE(summary->IsLoaded());
    EXPECT_TRUE(Near(summary->At(540, 700), 0x10131C, 12)) << std::hex << summary->At(540, 700);  // nothing but the dim
    EXPECT_GT(Count(*summary, 420, 1630, 240, 60, Light), 50);                                 // "Continue"
    EXPECT_EQ(Count(*summary, 400, 1775, 280, 70, Light), 0);                                   // no second button
}

}  // namespace
}  // namespace UI::Screens::Old
