/*
 * Runs the switch in a headless application at 60 frames a second and watches its handle, fills
 * and state. SetState only names the target; CurrentState then moves towards it frame by frame in
 * scaled game time, and the handle and both fills follow. A tap does not change the state, it
 * calls the owner's callback. The time scale is global, so the fixture resets it after each test.
 */
#include "UI/Views/CustomToggle.h"

#include <gtest/gtest.h>

#include "engine/HeadlessApplication.h"
#include "engine/Time.h"
#include "ui/Builders.h"
#include "ui/UiTestDriver.h"

namespace UI::Views {
namespace {

constexpr double Frame = 1.0 / 60.0;

class CustomToggleTest : public testing::Test {
protected:
    CustomToggleTest() {
        root.Pin({0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 90.0f});
        ui.Frame();
    }
    // The destructor also runs after a failed assertion, so a stopped or slowed clock cannot leak
    // into the next test.
    ~CustomToggleTest() override { Platform::Engine::Time::SetTimeScale(1.0); }

    float HandleX() { return ui.Get(root, "Handle").AnchoredPosition().X; }
    float Fill(const char* path) { return ui.FillOf(ui.Get(root, path).Path()); }
    // Frames until the switch stands at its target, in seconds of game time.
    double SecondsToSettle() {
        double seconds = 0.0;
        // The exact comparison relies on the switch landing precisely on its target. The limit of
        // 200 frames ends the loop if it never does, for instance at time scale zero.
        for (int i = 0; i < 200 && toggle.CurrentState() != static_cast<float>(toggle.NeedState()); ++i) {
            ui.Frame();
            // Counts game time: at scale 0.5 a frame adds 1/120 second, so twice the frames give
            // the same total.
            seconds += Frame * Platform::Engine::Time::TimeScale();
        }
        return seconds;
    }

    // Members are built in this order and each needs the ones before it: the driver uses the
    // application, the canvas comes from the driver, and the switch is built on a node of that
    // canvas.
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, Frame};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    Platform::Ui::RectTransform& root = Platform::Ui::RectTransform::Create("Switch", &canvas);
    CustomToggle& toggle = CustomToggle::Build(root);
};

TEST_F(CustomToggleTest, AFullSwitchTakesAboutATenthOfASecondAndEndsAtTheTracksEdge) {
    // Off: the handle at the left end, the off image filled from the right up to it.
    EXPECT_FLOAT_EQ(HandleX(), -58.0f);
    // The track is 200 wide, so a handle at -58 from its middle stands 100 - 58 = 42 from the left
    // end. 42 / 200 is 0.21, and the off image takes the remaining 0.79.
    EXPECT_FLOAT_EQ(Fill("On"), 0.21f);
    EXPECT_FLOAT_EQ(Fill("Off"), 0.79f);

    toggle.SetState(true);
    // The tolerance is just over one frame (1/60 is about 0.0167), as the time can only be
    // measured in whole frames.
    EXPECT_NEAR(SecondsToSettle(), 0.11, 0.017);
    EXPECT_FLOAT_EQ(HandleX(), 58.0f);
    EXPECT_FLOAT_EQ(Fill("On"), 0.79f);
    EXPECT_FLOAT_EQ(Fill("Off"), 0.21f);
}

TEST_F(CustomToggleTest, OnThenOffTurnsRoundFromWhereTheHandleIs) {
    toggle.SetState(true);
    ui.Frames(3);
    const float midway = toggle.CurrentState();
    // Three frames are 0.05 seconds, roughly half the way. These two checks make sure the turn
    // below really starts between the ends.
    ASSERT_GT(midway, 0.2f);
    ASSERT_LT(midway, 0.9f);

    toggle.SetState(false);
    float last = midway;
    for (int i = 0; i < 20 && last > 0.0f; ++i) {
        ui.Frame();
        EXPECT_LT(toggle.CurrentState(), last);
        // A full switch in about 0.11 seconds moves roughly 0.15 a frame, so 0.25 allows a normal
        // step but not a snap to the end.
        EXPECT_GT(toggle.CurrentState(), last - 0.25f);  // no jump
        last = toggle.CurrentState();
    }
    EXPECT_EQ(toggle.CurrentState(), 0.0f);
    EXPECT_FLOAT_EQ(HandleX(), -58.0f);
}

TEST_F(CustomToggleTest, TheSwitchMovesWithScaledTime) {
    Platform::Engine::Time::SetTimeScale(0.0);
    toggle.SetState(true);
    // Frames still run at scale zero but no game time passes, so the new target is kept without
    // any movement.
    ui.Frames(10);
    EXPECT_EQ(toggle.CurrentState(), 0.0f);
    Platform::Engine::Time::SetTimeScale(0.5);
    EXPECT_NEAR(SecondsToSettle(), 0.11, 0.017);  // in game time: twice the frames
}

TEST_F(CustomToggleTest, ATapRunsOnlyOnClickAndLeavesTheStateToTheOwner) {
    // A switch of its own, whose handle had a listener before the switch was made.
    root.Owner().SetActive(false);
    // Lies at the canvas centre like the fixture's own switch, which is deactivated first so that
    // it cannot take the taps.
    auto& track = Platform::Ui::RectTransform::Create("Other", &canvas).Pin({0.5f, 0.5f}, {0, 0}, {200, 90});
    auto& handle = Platform::Ui::Child("Handle", track).Pin({0.5f, 0.5f}, {0, 0}, {84, 84});
    handle.Add<Platform::Ui::Image>();
    auto& button = handle.Add<Platform::Ui::Button>();
    int earlier = 0;
    // The subscription is held until the test ends, so a count of zero is not down to its having
    // been dropped.
    auto earlierListener = button.Clicked().Subscribe([&] { ++earlier; });
    auto& on = Platform::Ui::Child("On", track).Add<Platform::Ui::Image>();
    auto& off = Platform::Ui::Child("Off", track).Add<Platform::Ui::Image>();
    auto& other = track.Add<CustomToggle>(CustomToggle::Parts{on, off, handle, track, button});
    ui.Frame();

    ui.Tap(handle);  // no OnClick yet: nothing happens
    int clicks = 0;
    other.SetOnClick([&] { ++clicks; });
    ui.Tap(handle);
    // Twenty frames are a third of a second, about three times a full switch, so a state changed
    // by the tap would show by now.
    ui.Frames(20);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(earlier, 0);  // the handle's earlier listeners were replaced
    EXPECT_EQ(other.CurrentState(), 0.0f);
}

}  // namespace
}  // namespace UI::Views
