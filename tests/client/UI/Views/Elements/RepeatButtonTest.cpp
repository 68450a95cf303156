/*
 * Holds a repeat button down for a counted number of frames and compares the clicks it raised with
 * the time held. Presses go through the test driver, which also advances time, or straight to the
 * pointer handlers when a test needs an event without a frame passing.
 */
#include "UI/Views/Elements/RepeatButton.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/GameObject.h"
#include "ui/Image.h"

namespace UI::Views::Elements {
namespace {

// Frames of 0.1 s; the button repeats every 0.2 s.
class RepeatButtonTest : public Testing::WidgetFixture {
protected:
    RepeatButtonTest() {
        auto& node = Node("Buy").Pin({0.5f, 0.5f}, {0, 0}, {300, 120});
        node.Add<Platform::Ui::Image>();
        button = &node.Add<RepeatButton>();
        subscription = button->OnClick().Subscribe([this] { ++clicks; });
    }

    RepeatButton* button = nullptr;
    int clicks = 0;
    Platform::Rx::Subscription subscription;
};

TEST_F(RepeatButtonTest, ItClicksOnceAtOnceThenEveryIntervalWhileHeld) {
    ui.Press("Buy");  // 0.1 s
    ui.Release();
    ui.Frames(5);
    EXPECT_EQ(clicks, 1) << "released before 0.2 s";

    clicks = 0;
    ui.Press("Buy");
    ui.Frames(4);  // held 0.5 s: at 0, 0.2 and 0.4 s
    ui.Release();
    ui.Frames(5);
    EXPECT_EQ(clicks, 3);
}

TEST_F(RepeatButtonTest, SlidingOffStopsAndASecondPressStartsNothingMore) {
    ui.Press("Buy");
    button->OnPointerDown({});  // a second finger
    EXPECT_EQ(clicks, 1);
    // The driver's press took 0.1 s and these frames add 0.2 s, so at 0.3 s the clicks are those
    // at 0 and 0.2 s. A second routine would have added more.
    ui.Frames(2);
    EXPECT_EQ(clicks, 2) << "one routine only";
    button->OnPointerExit({});
    ui.Frames(5);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button->IsRepeating());
}

TEST_F(RepeatButtonTest, ARepeatStoppedByDeactivationLetsTheNextPressStart) {
    button->OnPointerDown({});
    button->Owner().SetActive(false);  // no pointer up reaches a hidden button
    button->Owner().SetActive(true);
    // Long enough for two repeats, had the old routine survived the deactivation.
    ui.Frames(5);
    EXPECT_EQ(clicks, 1);
    button->OnPointerDown({});
    EXPECT_EQ(clicks, 2);
    button->Cancel();
}

}  // namespace
}  // namespace UI::Views::Elements
