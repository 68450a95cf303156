/*
 * Checks a component that shows its object for a set time and then hides it. The tooltip sits
 * under a panel so that the tests can also switch off the parent, before Show or while a hide is
 * pending.
 */
#include "Effects/DelayedDisable.h"

#include <gtest/gtest.h>

#include "UI/Views/Elements/WidgetFixture.h"
#include "engine/GameObject.h"

namespace Effects {
namespace {

class DelayedDisableTest : public UI::Views::Elements::Testing::WidgetFixture {
protected:
    Platform::Ui::RectTransform& panel = Node("Panel");
    Platform::Ui::RectTransform& tooltip = Node("Tooltip", &panel);
    // Half a second of live time, which is five of the fixture's frames.
    DelayedDisable& hint = tooltip.Add<DelayedDisable>(0.5f);
};

TEST_F(DelayedDisableTest, ItHidesItsLiveTimeAfterTheFirstShow) {
    tooltip.Owner().SetActive(false);
    hint.Show();
    EXPECT_TRUE(tooltip.Owner().ActiveSelf());
    // Three frames, a second Show and one more frame make 0.4 s, still visible. The fifth frame
    // reaches 0.5 s; had the second Show restarted the time, the tooltip would stay on here.
    ui.Frames(3);
    hint.Show();  // does not extend the first
    ui.Frames(1);
    EXPECT_TRUE(tooltip.Owner().ActiveSelf());
    ui.Frame();  // 0.5 s after the first Show
    EXPECT_FALSE(tooltip.Owner().ActiveSelf());
    EXPECT_FALSE(hint.IsHidePending());
}

TEST_F(DelayedDisableTest, UnderAnInactiveParentItStaysHidden) {
    tooltip.Owner().SetActive(false);
    panel.Owner().SetActive(false);
    hint.Show();
    // The object's own flag is checked, not its visibility: if Show set it under a hidden panel,
    // the tooltip would pop up when the panel returns.
    EXPECT_FALSE(tooltip.Owner().ActiveSelf());
    panel.Owner().SetActive(true);
    EXPECT_FALSE(tooltip.Owner().ActiveSelf());
}

TEST_F(DelayedDisableTest, HiddenWithItsParentItStaysHiddenAndDropsThePendingHide) {
    hint.Show();
    panel.Owner().SetActive(false);
    // Hiding the panel turns off the tooltip's own flag as well, so showing the panel again
    // doesn't bring it back.
    EXPECT_FALSE(tooltip.Owner().ActiveSelf());
    EXPECT_FALSE(hint.IsHidePending());
    panel.Owner().SetActive(true);
    ui.Frames(10);
    EXPECT_FALSE(tooltip.Owner().ActiveSelf());
    // The dropped hide leaves nothing behind that would block a new Show.
    hint.Show();
    EXPECT_TRUE(tooltip.Owner().ActiveInHierarchy());
}

}  // namespace
}  // namespace Effects
