/*
 * Opens a chest on the real reward screen and follows what comes after it. The standard way goes
 * through the item state once per reward and then the summary, while the fast way goes straight to
 * the summary; both then continue with the item queued behind the chest. The gold amounts 5, 7 and
 * 9 differ so that the amount text tells which reward is showing.
 */
#include "UI/Screens/RewardScreen/ChestView.h"

#include <gtest/gtest.h>

#include "RewardScreenWorld.h"
#include "UI/Screens/RewardScreen/FinalRewardsState.h"

namespace UI::Screens::RewardScreen {
namespace {

using Modules::Rewards::ChestReward;
using Modules::Rewards::ItemRewards;
using Testing::RewardScreenWorld;

class ChestViewTest : public testing::Test, protected RewardScreenWorld {
protected:
    void ShowChest() {
        Present({std::make_shared<ChestReward>(TypedEntities::ItemId("iron"), ItemRewards{Resource("gold", 5.0), Resource("gold", 7.0)}),
                 Resource("gold", 9.0)});
        // The open button marks the end of the chest's entrance, so the tests tap only after it.
        ASSERT_TRUE(Until("Chest/Open"));
        EXPECT_EQ(Component<Platform::Ui::Image>("Chest/Top").Sprite(), "chest-up:iron");
        EXPECT_EQ(Component<Platform::Ui::Image>("Chest/Bottom").Sprite(), "chest-down:iron");
    }
    std::string ItemAmount() { return TextOf("Item/ResourceLayout/ItemAmount"); }
    // After an item either another item or the summary may follow; the summary is waited for only
    // if the item's button does not come.
    void ContinueItem() {
        world.ui.Tap(Get("Item/Continue"));
        ASSERT_TRUE(Until("Item/Continue") || Until("Summary/Continue"));
    }
};

TEST_F(ChestViewTest, OpenShowsTheItemsOneByOneThenTheSummaryThenWhatFollowed) {
    ShowChest();
    auto& chest = Component<ChestView>("Chest");
    world.ui.Tap(Get("Chest/Open"));
    chest.OpenStandard();  // a second opening of the same chest queues nothing
    chest.OpenFast();
    EXPECT_FALSE(Active("Chest/Open"));
    EXPECT_FALSE(Active("Chest/OpenFast"));
    ASSERT_TRUE(Until("Item/Continue"));
    EXPECT_EQ(ItemAmount(), "x5");
    ContinueItem();
    EXPECT_EQ(ItemAmount(), "x7");
    // Tapped directly, because after the second item only the summary is acceptable.
    world.ui.Tap(Get("Item/Continue"));
    ASSERT_TRUE(Until("Summary/Continue"));
    // Counts the chest's two rewards; the 9 gold queued behind it is not part of the summary.
    EXPECT_EQ(Component<FinalRewardsState>("Summary").ActiveCount(), 2);
    world.ui.Tap(Get("Summary/Continue"));
    ASSERT_TRUE(Until("Item/Continue"));
    EXPECT_EQ(ItemAmount(), "x9");
}

TEST_F(ChestViewTest, OpenFastShowsOnlyTheSummary) {
    ShowChest();
    world.ui.Tap(Get("Chest/OpenFast"));
    ASSERT_TRUE(Until("Summary/Continue"));
    EXPECT_EQ(Component<FinalRewardsState>("Summary").ActiveCount(), 2);
    world.ui.Tap(Get("Summary/Continue"));
    ASSERT_TRUE(Until("Item/Continue"));
    EXPECT_EQ(ItemAmount(), "x9");
}

}  // namespace
}  // namespace UI::Screens::RewardScreen
