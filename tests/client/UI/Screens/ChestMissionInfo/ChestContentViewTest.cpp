/*
 * Fills the chest content block from the scripted chests and reads its cells back, first as a view
 * bound directly and then as a tooltip shown by the manager. Content builds the model from the
 * fake gacha module, and Init copies its rows, card counts and card chances into a fixed number of
 * cells. Cells without an entry are hidden, and entries beyond the last cell are dropped.
 */
#include "UI/Screens/ChestMissionInfo/ChestContentView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UI/Models/ChestInfo/ChestContent.h"
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoStyle.h"
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoTestWorld.h"
#include "engine/GameObject.h"

namespace UI::Screens::ChestMissionInfo {
namespace {

using Models::ChestInfo::ChestContent;
using Models::ChestInfo::IChestContent;

class ChestContentViewTest : public testing::Test {
protected:
    // Uses the reward row factory of the screen container, so item names come out as the test
    // world's texts.
    std::shared_ptr<IChestContent> Content(const char* chest) {
        return std::make_shared<ChestContent>(TypedEntities::ItemId(chest), test.gacha,
                                              *world.Resolve<Models::Factories::RewardsDataFactory>());
    }
    static bool Active(const Platform::Engine::GameObject& block, const std::string& path) {
        return block.FindChild(path)->ActiveInHierarchy();
    }
    std::string Text(const Platform::Engine::GameObject& block, const std::string& path) {
        return world.ui.TextOf(*Platform::Ui::RectTransform::Of(*block.FindChild(path)));
    }

    // Has to stay above world, which is a reference into it.
    Support::ChestMissionInfoTestWorld test;
    Support::ScreenTestWorld& world = test.world;
};

TEST_F(ChestContentViewTest, CardCountsAndChancesFillTheirCellsAndExtraEntriesAreNotShown) {
    auto& canvas = world.ui.CreateCanvas();
    auto& view = *world.registry.Instantiate(ChestContentView::TemplateName, &canvas).Owner().GetComponent<ChestContentView>();
    const auto& block = view.Owner();
    const auto small = Content("chest_a");
    view.Init(*small);
    EXPECT_TRUE(Active(block, "Special"));
    EXPECT_EQ(Text(block, "Special/Raw0/Label"), "2 rare cards");
    // The chest has one flat card count, so the second cell has to be hidden.
    EXPECT_FALSE(Active(block, "Special/Raw1"));
    EXPECT_EQ(Text(block, "Chances/Chance0/Label"), "25% chance");  // a chance of 0.25
    EXPECT_FALSE(Active(block, "Chances/Chance1"));
    EXPECT_EQ(Text(block, "Reward1/Amount"), "5");

    // The same view is reused for the next chest, so the first content is released before the
    // second Init. The checks below would also catch cells left over from it.
    view.Dispose();
    const auto big = Content("chest_big");  // seven rows and four chances, no flat counts
    view.Init(*big);
    EXPECT_FALSE(Active(block, "Special"));
    for (int i = 0; i < ChestMissionInfoStyle::RewardRows; ++i) EXPECT_TRUE(Active(block, "Reward" + std::to_string(i))) << i;
    // The big chest's amounts run from 1 to 7, so the row at index 4 shows 5.
    EXPECT_EQ(Text(block, "Reward4/Amount"), "5");
    for (int i = 0; i < ChestMissionInfoStyle::CardCells; ++i)
        EXPECT_EQ(Text(block, "Chances/Chance" + std::to_string(i) + "/Label"), "50% chance") << i;
}

TEST_F(ChestContentViewTest, TheSameBlockIsTheTooltipOfAChestsContent) {
    auto& owner = world.ui.Get("UIRoot/Screens");
    // Passes content, not a view: the manager finds the block for it, and the view is then looked
    // up below the manager's object.
    world.manager->ShowTooltip(owner, Tooltips::TailLocation::Top, Content("chest_a"));
    world.ui.Frames(3);
    auto* view = world.manager->Owner().GetComponentInChildren<ChestContentView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Owner().ActiveInHierarchy());
    EXPECT_EQ(Text(view->Owner(), "Reward0/Name"), "Gold");
    EXPECT_EQ(Text(view->Owner(), "Chances/Chance0/Label"), "25% chance");
}

}  // namespace
}  // namespace UI::Screens::ChestMissionInfo
