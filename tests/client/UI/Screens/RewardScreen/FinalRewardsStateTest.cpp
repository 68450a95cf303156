/*
 * Tests the summary that closes a chest: where its cells are placed, how they fly in one after
 * another, and when the continue button appears. The layout test calls Setup directly on the state
 * and reads positions, while the others present a summary through the whole screen and let frames
 * run. In both cases the item count alone drives the expected picture.
 */
#include "UI/Screens/RewardScreen/FinalRewardsState.h"

#include <gtest/gtest.h>

#include "RewardScreenWorld.h"
#include "UI/Screens/RewardScreen/RewardScreenStyle.h"

namespace UI::Screens::RewardScreen {
namespace {

using Modules::Rewards::ChestFinalRewards;
using Modules::Rewards::ItemRewards;
using Platform::Ui::Vector2;
using Testing::RewardScreenWorld;

// Amounts run from 1 to count, so the text in a cell reveals which item it holds.
ItemRewards Items(int count) {
    ItemRewards items;
    for (int i = 1; i <= count; ++i) items.push_back(RewardScreenWorld::Resource("gold", i));
    return items;
}

class FinalRewardsStateTest : public testing::Test, protected RewardScreenWorld {
protected:
    std::string Cell(int i) { return "Summary/Cells/Cell" + std::to_string(i); }
    // The count is captured by value because the content function can be called after ShowSummary
    // has returned.
    void ShowSummary(int count) { Present({std::make_shared<ChestFinalRewards>([count] { return Items(count); })}); }
};

TEST_F(FinalRewardsStateTest, CellsArePlacedByTheirCountInTwoOrThreeColumns) {
    // In units of the spacing (sx, sy): for (100, 80), two items sit at (-50, 40) and (50, 40).
    struct Case {
        int count;
        // One place per item, in content order, as multiples of the spacing.
        std::vector<Vector2> places;
    };
    // Up to four items use two columns, from five on three, and a single item sits in the centre.
    // Rows are centred vertically, but an unfinished last row starts at the left: the seventh item
    // stands at (-1, -1), not in the middle.
    const Case cases[] = {
        {1, {{0, 0}}},
        {2, {{-0.5f, 0.5f}, {0.5f, 0.5f}}},
        {4, {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}}},
        {5, {{-1, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-1, -0.5f}, {0, -0.5f}}},
        {7, {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}}},
    };
    auto& state = Component<FinalRewardsState>("Summary");
    const Vector2 spacing = RewardScreenStyle::Spacing;
    for (const auto& test : cases) {
        // The same state is set up again for each count, so nothing may linger from the previous
        // one.
        state.Setup(Items(test.count));
        EXPECT_EQ(state.ActiveCount(), test.count);
        for (int i = 0; i < RewardScreenStyle::Cells; ++i) {
            // Setup only places the cells; they stay hidden until the state plays, even those that
            // have an item.
            EXPECT_FALSE(Get(Cell(i)).Owner().ActiveSelf()) << test.count << " cell " << i;
            if (i >= test.count) continue;
            const Vector2 place = Get(Cell(i)).AnchoredPosition();
            EXPECT_FLOAT_EQ(place.X, test.places[i].X * spacing.X) << test.count << " cell " << i;
            EXPECT_FLOAT_EQ(place.Y, test.places[i].Y * spacing.Y) << test.count << " cell " << i;
        }
    }
}

TEST_F(FinalRewardsStateTest, AnEmptySummaryShowsTheButtonAtOnce) {
    ShowSummary(0);
    ASSERT_TRUE(Until("Summary"));
    // There is no last cell to wait for, so the button must not depend on one landing.
    EXPECT_TRUE(Active("Summary/Continue"));
    for (int i = 0; i < RewardScreenStyle::Cells; ++i) EXPECT_FALSE(Active(Cell(i)));
    world.ui.Tap(Get("Summary/Continue"));
    world.ui.Frames(10);
    EXPECT_FALSE(world.manager->IsShown<RewardScreenModel>());
}

TEST_F(FinalRewardsStateTest, CellsFlyInOneADelayApartAndTheButtonFollowsTheLast) {
    ShowSummary(3);
    ASSERT_TRUE(Until("Summary"));
    // Frames of 0.1 s from the state's start: a new cell every 0.2 s, each flying 0.4 s.
    int thirdCell = -1, button = -1;
    // Each value keeps the first frame at which its node was seen, with -1 for not yet. Reading
    // before stepping makes frame 0 the state's start. Cells start at 0, 0.2 and 0.4 s, so the
    // third appears in frame 4; it lands at 0.8 s, hence a button in frame 8 or 9.
    for (int frame = 0; frame <= 12; ++frame) {
        if (thirdCell < 0 && Active(Cell(2))) thirdCell = frame;
        if (button < 0 && Active("Summary/Continue")) button = frame;
        world.ui.Frame();
    }
    EXPECT_EQ(thirdCell, 4);
    EXPECT_GE(button, 8);
    EXPECT_LE(button, 9);
    EXPECT_EQ(Get(Cell(2)).AnchoredPosition().X, -RewardScreenStyle::Spacing.X / 2);  // landed: the second row's first
}

TEST_F(FinalRewardsStateTest, MoreItemsThanCellsShowAsManyAsThereAreInContentOrder) {
    ShowSummary(11);
    ASSERT_TRUE(Until("Summary/Continue"));
    for (int i = 0; i < RewardScreenStyle::Cells; ++i) EXPECT_TRUE(Active(Cell(i))) << i;
    EXPECT_EQ(Component<FinalRewardsState>("Summary").ActiveCount(), RewardScreenStyle::Cells);
    // The ninth cell holds the ninth item, so the surplus is cut from the end and not from the
    // front.
    EXPECT_EQ(TextOf(Cell(8) + "/Item/Amount"), "x9");
    world.ui.Tap(Get("Summary/Continue"));
    // The items without a cell must not bring up a second summary: one tap closes the screen.
    world.ui.Frames(30);
    EXPECT_FALSE(world.manager->IsShown<RewardScreenModel>());
}

}  // namespace
}  // namespace UI::Screens::RewardScreen
