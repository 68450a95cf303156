/*
 * Checks the timing and callbacks of a view that plays a show clip and a hide clip of given
 * lengths. A fixture builds the view on a bare node, counts its Shown and Hidden events and steps
 * the application in frames of 0.1 s until a completion callback sets a flag. The tests cover
 * scaled time, what remains after a hide, and a hide that interrupts a show.
 */
#include "UI/Screens/RewardScreen/AnimatedRewardStateView.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "engine/Time.h"
#include "ui/RectTransform.h"

namespace UI::Screens::RewardScreen {
namespace {

struct Fixture {
    // Declared first so that the application exists when the node is created and is still there
    // while the other members are destroyed.
    Platform::Engine::HeadlessApplication app;

    explicit Fixture(float show, float hide, bool hideOnDone = true)
        : node(Platform::Ui::RectTransform::Create("View")),
          view(AnimatedRewardStateView::Build(node, show, hide, hideOnDone)) {
        // These events are counted apart from the callbacks passed to Show and Hide, so a test can
        // check both routes.
        subscriptions += view.Shown().Subscribe([this] { ++shown; });
        subscriptions += view.Hidden().Subscribe([this] { ++hidden; });
    }
    // Frames of 0.1 s until `done` is set; the number of frames it took (0: never, within 20).
    int FramesUntil(const bool& done) {
        for (int frame = 1; frame <= 20; ++frame) {
            app.Frame(0.1);
            if (done) return frame;
        }
        return 0;
    }

    Platform::Ui::RectTransform& node;
    AnimatedRewardStateView& view;
    Platform::Rx::DisposableList subscriptions;
    int shown = 0;
    int hidden = 0;
};

TEST(AnimatedRewardStateViewTest, EachClipCompletesAfterItsLengthOfScaledTimeOnce) {
    struct Case {
        float length;
        double timeScale;
        int frames;  // frames of 0.1 s from the start to the completion
    };
    // The timer grows after each frame's test, so a clip of 0.3 s completes in the fourth update.
    const Case cases[] = {{0.0f, 1.0, 1}, {0.3f, 1.0, 4}, {0.4f, 2.0, 3}};
    // At scale 2 each frame adds 0.2 s, so the 0.4 s clip is tested at 0, 0.2 and 0.4 and ends in
    // frame 3. A clip of length 0 already passes its first test.
    for (const auto& test : cases) {
        Fixture f(test.length, test.length);
        // Switched off beforehand, so the check after Show proves that Show activates the node.
        f.node.Owner().SetActive(false);
        Platform::Engine::Time::SetTimeScale(test.timeScale);
        f.app.Frame(0.1);  // the scale applies from the next frame
        int calls = 0;
        bool done = false;
        f.view.Show(false, [&] {
            ++calls;
            done = true;
        });
        EXPECT_TRUE(f.node.Owner().ActiveSelf());
        EXPECT_EQ(f.FramesUntil(done), test.frames) << test.length << " at " << test.timeScale;
        // One more frame would reveal a completion that fires twice.
        f.app.Frame(0.1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(f.shown, 1);
        // The scale is set through a static call and not held by the fixture, so it must be put
        // back for the next case and the other tests.
        Platform::Engine::Time::SetTimeScale(1.0);
    }
}

TEST(AnimatedRewardStateViewTest, ACompletedHideDeactivatesTheViewAndMakesShowCurrentUnlessTold) {
    for (const bool hideOnDone : {true, false}) {
        Fixture f(0.2f, 0.2f, hideOnDone);
        bool shown = false;
        f.view.Show(false, [&] { shown = true; });
        // The show must end first; otherwise this would test an interrupted show instead.
        f.FramesUntil(shown);
        bool hidden = false;
        f.view.Hide(false, [&] { hidden = true; });
        EXPECT_GT(f.FramesUntil(hidden), 0);
        EXPECT_EQ(f.hidden, 1);
        // With hideOnDone the node ends inactive with Show as its current state; without it the
        // node stays active in Hide.
        EXPECT_EQ(f.node.Owner().ActiveSelf(), !hideOnDone);
        EXPECT_EQ(f.node.Owner().GetComponent<Platform::Ui::Animator>()->CurrentState(), hideOnDone ? "Show" : "Hide");
    }
}

TEST(AnimatedRewardStateViewTest, AHideBeforeTheShowEndsReplacesItsCompletion) {
    Fixture f(1.0f, 0.1f);
    bool shown = false, hidden = false;
    f.view.Show(false, [&] { shown = true; });
    // One frame of 0.1 s leaves the 1.0 s show still running when Hide is called.
    f.app.Frame(0.1);
    f.view.Hide(false, [&] { hidden = true; });
    EXPECT_GT(f.FramesUntil(hidden), 0);
    // Another 1.5 s goes well past the show's length, so a completion that was only delayed would
    // have arrived by now.
    f.app.Frames(15, 0.1);
    EXPECT_FALSE(shown);
    EXPECT_EQ(f.shown, 0);
}

}  // namespace
}  // namespace UI::Screens::RewardScreen
