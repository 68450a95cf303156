/*
 * Drives the reward screen with taps and frames and reads which nodes are active. Show hands
 * records to the view, which plays them one after another: a chest opens into its items and a
 * summary, a rank-up swaps Icon for Next, and a lone item waits for its button. Moving between
 * them takes time, so the tests step frames with Until or UntilGone, whose limit makes a stuck
 * screen fail and not hang.
 */
#include "UI/Screens/Old/RewardScreenView.h"

#include <gtest/gtest.h>

#include "log/EngineLog.h"
#include "support/LegacyWorld.h"
#include "support/TemplateViewFixture.h"

namespace UI::Screens::Old {
namespace {

// A record type the view does not know, used to show that it is passed over.
class OtherRecord final : public RewardViewData {};

class RewardScreenViewTest : public Support::TemplateViewFixture<RewardScreenView> {
protected:
    RewardScreenViewTest()
        : TemplateViewFixture({{"rewards.continue", "Continue"}, {"rewards.openfast", "Open fast"}, {"rewards.open", "Open"}}) {
        ui.Frames(6);  // past the first half second, so that a first press alone never speeds up
    }

    std::shared_ptr<ItemData> Item(double amount) {
        auto item = std::make_shared<ItemData>();
        item->Rewards = LegacyTests::LegacyWorld::Amount(&legacy.Gold, amount);
        return item;
    }
    std::shared_ptr<ChestData> Chest() {
        auto chest = std::make_shared<ChestData>();
        chest->Chest = &legacy.Chest;
        chest->Items = {Item(5), Item(7)};
        return chest;
    }
    // The callback just counts, so done tells whether the view ran it.
    void Show(std::vector<std::shared_ptr<RewardViewData>> records) { view.ShowRewards({std::move(records), [this] { ++done; }}); }
    // Steps frames until the node is shown (in the hierarchy); false after 100 frames.
    bool Until(const char* path) {
        // The check comes before the frame, so a node that is already shown costs no time.
        for (int i = 0; i < 100; ++i) {
            if (ui.Get(root, path).Owner().ActiveInHierarchy()) return true;
            ui.Frame();
        }
        return false;
    }
    bool Shown(const char* path) { return ui.Get(root, path).Owner().ActiveInHierarchy(); }
    // Frames until the whole screen has gone; false after 100 frames.
    bool UntilGone() {
        for (int i = 0; i < 100 && view.IsShown(); ++i) ui.Frame();
        return !view.IsShown() && !root.Owner().ActiveSelf();
    }

    LegacyTests::LegacyWorld legacy;
    int done = 0;
};

TEST_F(RewardScreenViewTest, AChestShowsItsItemsOneByOneThenTheSummaryThenTheScreenGoes) {
    Platform::ScopedEngineLogCapture log;
    Show({Chest()});
    ASSERT_TRUE(Until("ContinueFull"));
    EXPECT_TRUE(Shown("Chest"));
    EXPECT_TRUE(Shown("FastOpen"));
    ui.Tap(ui.Get(root, "ContinueFull"));
    ui.Frame();
    EXPECT_FALSE(Shown("FastOpen"));
    // Two passes match the chest's two items. Until waits for the button before each tap, as every
    // tap moves the screen on to the next item or the summary.
    for (int item = 0; item < 2; ++item) {
        ASSERT_TRUE(Until("ContinueFull")) << item;
        EXPECT_TRUE(Shown("Item")) << item;
        EXPECT_FALSE(Shown("Chest")) << item;
        ui.Tap(ui.Get(root, "ContinueFull"));
    }
    ASSERT_TRUE(Until("ContinueSmall"));
    EXPECT_FALSE(Shown("Item"));
    EXPECT_TRUE(log.Contains("Show all rewards!"));
    ui.Tap(ui.Get(root, "ContinueSmall"));
    ui.Frame();
    EXPECT_FALSE(Shown("ContinueSmall"));
    EXPECT_TRUE(UntilGone());
    EXPECT_EQ(done, 0) << "OnDone is kept, never run";
}

TEST_F(RewardScreenViewTest, FastOpenGoesStraightToTheSummary) {
    Show({Chest()});
    ASSERT_TRUE(Until("FastOpen"));
    ui.Tap(ui.Get(root, "FastOpen"));
    bool itemShown = false;
    for (int i = 0; i < 100 && !Shown("ContinueSmall"); ++i) {
        // Item is sampled before each frame, so a brief showing between the tap and the summary is
        // caught too.
        itemShown = itemShown || Shown("Item");
        ui.Frame();
    }
    EXPECT_TRUE(Shown("ContinueSmall"));
    EXPECT_FALSE(itemShown);
}

TEST_F(RewardScreenViewTest, RecordsRunInOrderSkippingUnknownOnesAndJoiningWhileShown) {
    auto rank = std::make_shared<RankUpData>();
    rank->OldRank = 1;
    rank->NewRank = 2;
    Show({std::make_shared<OtherRecord>(), nullptr, rank});
    ASSERT_TRUE(Until("RankUp/Continue"));
    EXPECT_TRUE(Shown("RankUp/Icon"));
    EXPECT_FALSE(Shown("RankUp/Next"));
    Show({Item(3)});  // joins the running list
    // The unknown record and the null are gone, which leaves the rank-up still on screen and the
    // item just added.
    EXPECT_EQ(view.Rewards().size(), 2u);
    ui.Frames(10);
    EXPECT_TRUE(Shown("RankUp")) << "waits for the new rank's continue";
    // The swap from Icon to Next is read without a frame, so the tap must do it at once. After
    // that the rank-up leaves without another tap.
    ui.Tap(ui.Get(root, "RankUp/Continue"));
    EXPECT_TRUE(Shown("RankUp/Next"));
    EXPECT_FALSE(Shown("RankUp/Icon"));
    ASSERT_TRUE(Until("ContinueFull"));
    EXPECT_TRUE(Shown("Item"));
    EXPECT_FALSE(Shown("RankUp"));
    ui.Frames(10);
    EXPECT_TRUE(Shown("Item")) << "an item waits for continue";
    ui.Tap(ui.Get(root, "ContinueFull"));
    EXPECT_TRUE(UntilGone());
    EXPECT_TRUE(view.Rewards().empty());
}

TEST_F(RewardScreenViewTest, TwoQuickPressesSpeedUpUntilTheScreenIsDeactivated) {
    Show({Item(1), Item(2)});
    ASSERT_TRUE(Until("ContinueFull"));
    EXPECT_FALSE(view.IsSpeedup());
    ui.TapAt({540.0f, 1500.0f});  // a press anywhere counts
    // Eight frames of 0.1 s put the second press too late to pair with the first. The third
    // follows the second with no frame between, so those two make the pair.
    ui.Frames(8);
    ui.TapAt({540.0f, 1500.0f});
    EXPECT_FALSE(view.IsSpeedup()) << "presses 0.8 s apart";
    ui.TapAt({540.0f, 1500.0f});
    EXPECT_TRUE(view.IsSpeedup());
    // This tap lets the first item go. The loop below does not tap, so the second has to leave by
    // itself.
    ui.Tap(ui.Get(root, "ContinueFull"));
    // With speed-up on, the next item does not wait for continue.
    for (int i = 0; i < 100 && view.IsShown(); ++i) ui.Frame();
    EXPECT_FALSE(view.IsShown());
    EXPECT_FALSE(view.IsSpeedup()) << "deactivated";
}

}  // namespace
}  // namespace UI::Screens::Old
