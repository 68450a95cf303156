/*
 * Binds a progress bar to reactive values and checks the image's fill, which changes as soon as a
 * value is set, without a frame. A bar has one binding at a time: Init replaces it, Dispose ends
 * it, and SetProgress works without one.
 */
#include "UI/Views/Elements/ProgressBarView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "WidgetFixture.h"
#include "engine/GameObject.h"
#include "rx/ReactiveProperty.h"

namespace UI::Views::Elements {
namespace {

class ProgressBarViewTest : public Testing::WidgetFixture {
protected:
    Platform::Ui::RectTransform& node = Node("Bar");
    Platform::Ui::Image& image = node.Add<Platform::Ui::Image>();
    ProgressBarView& bar = node.Add<ProgressBarView>(image);
};

TEST_F(ProgressBarViewTest, TheFillFollowsTheValueHeldToTheBar) {
    Platform::Rx::ReactiveProperty<float> progress{0.0f};
    bar.Init(progress);
    struct Case {
        float Value;
        float Fill;
    };
    for (const Case& test : {Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{1.5f, 1.0f}, Case{-0.5f, 0.0f},
                             Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        progress.Set(test.Value);
        EXPECT_FLOAT_EQ(image.FillAmount(), test.Fill) << test.Value;
    }
}

TEST_F(ProgressBarViewTest, ANewBindingOrDisposeEndsTheOldOne) {
    Platform::Rx::ReactiveProperty<float> first{0.1f};
    Platform::Rx::ReactiveProperty<double> second{0.2};
    bar.Init(first);
    bar.Init(second);
    // The first source is no longer bound, so its 0.9 must not replace the 0.2 taken from the
    // second.
    first.Set(0.9f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.2f);
    second.Set(0.3);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.3f);
    bar.Dispose();
    second.Set(0.4);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.3f);
    bar.SetProgress(0.6);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.6f);
}

TEST_F(ProgressBarViewTest, AValueAfterTheImageIsGoneEndsTheBinding) {
    Platform::Ui::RectTransform& other = Node("Other");
    Platform::Ui::Image& fill = Node("Fill", &other).Add<Platform::Ui::Image>();
    auto& view = other.Add<ProgressBarView>(fill);
    Platform::Rx::ReactiveProperty<float> progress{0.0f};
    view.Init(progress);
    fill.Owner().Destroy();
    // The frame lets the destruction take effect before the next value arrives. That value finds
    // no image to fill, and the view drops its binding instead of writing.
    ui.Frame();
    progress.Set(0.5f);
    EXPECT_FALSE(view.IsBound());
}

}  // namespace
}  // namespace UI::Views::Elements
