/*
 * Runs picture-and-caption intros in a simulated scene and follows them from the first picture to
 * the return of the game's screens. A test passes its steps to Start and then advances time,
 * reading the pictures, the two texts and the screens between the frames. The pictures and texts
 * are children of the canvas beside the Intro object, so they can still be read once that object
 * is gone.
 */
#include "UI/Intro/Intro.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "support/ScreenTestWorld.h"
#include "ui/Builders.h"

namespace UI::Intro {
namespace {

using Platform::Ui::Image;

// The game's screens (a screen manager in the scene) and an intro canvas with two pictures and
// the two texts. Frames are 0.1 s long.
class IntroTest : public testing::Test {
protected:
    IntroTest() {
        // Loops over the addresses of the two members, so the same code fills both; comparing the
        // address picks the name.
        for (Image** picture : {&first, &second}) {
            auto& node = Platform::Ui::Child(picture == &first ? "First" : "Second", canvas).Stretch();
            *picture = &node.Add<Image>();
            node.Owner().SetActive(false);
        }
    }

    // The curve runs from 1 to 0, and the alpha of a fading picture falls the same way. The waits
    // in the tests allow a little over 0.5 s for a fade.
    Intro& Start(std::vector<Intro::IntroStep> steps) {
        auto& intro = Platform::Ui::Child("Intro", canvas).Owner().AddComponent<Intro>(Intro::Parts{std::move(steps), Platform::Ui::Curve::Between(1.0f, 0.0f),
                                                                      0.5f, message, click});
        world.ui.Frame();  // it starts
        return intro;
    }
    bool ScreensShown() const { return world.manager->Owner().ActiveSelf(); }
    bool Gone() const { return world.ui.Find("Intro") == nullptr; }
    void Seconds(double seconds) { world.ui.Frames(static_cast<int>(seconds * 10 + 0.5)); }

    Support::ScreenTestWorld world;
    Platform::Ui::RectTransform& canvas = world.ui.CreateCanvas("IntroCanvas", 5);
    Platform::Ui::Text& message = Platform::Ui::Label("Message", canvas, {});
    Platform::Ui::Text& click = Platform::Ui::Label("Click", canvas, {}, "Tap to go on");
    Image* first = nullptr;
    Image* second = nullptr;
};

TEST_F(IntroTest, OneStepShowsItsCaptionForItsTimeThenFadesAndEnds) {
    Start({{first, "Brindlemoor wakes", false, 1.0f}});
    EXPECT_FALSE(ScreensShown());
    EXPECT_TRUE(first->Owner().ActiveSelf());
    EXPECT_TRUE(message.Owner().ActiveSelf());
    EXPECT_EQ(message.String(), "Brindlemoor wakes");
    EXPECT_FALSE(click.Owner().ActiveSelf());
    Seconds(0.8);
    EXPECT_TRUE(message.Owner().ActiveSelf()) << "still showing";

    // About 1.3 s in, the 1 s step is over and the 0.5 s fade is still under way, so the alpha
    // lies strictly between 0 and 1.
    Seconds(0.5);
    EXPECT_TRUE(ScreensShown());
    EXPECT_FALSE(message.Owner().ActiveSelf());
    EXPECT_LT(first->Color().A, 1.0f);
    EXPECT_GT(first->Color().A, 0.0f);
    EXPECT_FALSE(Gone()) << "fading";
    Seconds(0.6);
    EXPECT_EQ(first->Color().A, 0.0f);
    EXPECT_TRUE(Gone());
}

TEST_F(IntroTest, AStepThatNeedsATapWaitsForItThenTheNextPictureTakesOver) {
    Start({{first, "One", true, 0.5f}, {second, "Two", false, 0.5f}});
    Seconds(0.7);
    EXPECT_TRUE(click.Owner().ActiveSelf());
    // Far longer than the step's 0.5 s, so time alone does not move it on.
    Seconds(3.0);
    EXPECT_EQ(message.String(), "One") << "no tap, no next step";
    EXPECT_TRUE(first->Owner().ActiveSelf());

    world.ui.TapAt({540.0f, 960.0f});
    world.ui.Frame();
    EXPECT_TRUE(second->Owner().ActiveSelf());
    EXPECT_FALSE(message.Owner().ActiveSelf()) << "hidden while the first picture fades";
    // Outlasts the fade of the first picture; the second caption appears after that fade, not at
    // the tap.
    Seconds(0.6);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(message.String(), "Two");
    EXPECT_TRUE(message.Owner().ActiveSelf());
    EXPECT_FALSE(click.Owner().ActiveSelf());
    EXPECT_FALSE(ScreensShown());
    // Covers the second step's 0.5 s and its fade of the same length, with time to spare.
    Seconds(1.5);
    EXPECT_TRUE(ScreensShown());
    EXPECT_TRUE(Gone());
}

TEST_F(IntroTest, WithoutStepsTheScreensComeBackAtOnce) {
    Start({});
    world.ui.Frame();
    EXPECT_TRUE(ScreensShown());
    EXPECT_TRUE(Gone());
}

}  // namespace
}  // namespace UI::Intro
