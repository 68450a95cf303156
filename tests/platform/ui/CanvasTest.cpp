/*
 * Checks how a root canvas turns a screen size in pixels into a scale factor and a size in canvas
 * units, and how points and stretched children follow from that. The tests change the screen size
 * on the current UI system and read the results back directly, without running a frame.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "errors/Error.h"

namespace Platform::Ui {
namespace {

using Testing::ExpectRect;

class CanvasTest : public Testing::UiFixture {};

// Size is the canvas size expected in canvas units, which is Screen divided by Scale.
struct ScreenCase {
    Vector2 Screen;
    float Match;
    float Scale;
    Vector2 Size;
};

TEST_F(CanvasTest, ReferenceResolutionScalesToTheScreenByTheMatch) {
    // The reference is 1080 by 1920. In the last row the width ratio is 2 and the height ratio 1;
    // a match of 0.5 gives their geometric mean, the square root of 2, not 1.5.
    const ScreenCase cases[] = {
        {{1080, 1920}, 0.0f, 1.0f, {1080, 1920}},
        {{540, 960}, 0.0f, 0.5f, {1080, 1920}},
        {{1080, 1080}, 0.0f, 1.0f, {1080, 1080}},      // wider: width matched, the height shrinks
        {{1080, 1080}, 1.0f, 0.5625f, {1920, 1920}},   // height matched, the width grows
        {{2160, 1920}, 0.5f, std::sqrt(2.0f), {2160 / std::sqrt(2.0f), 1920 / std::sqrt(2.0f)}},
    };
    Canvas& root = *canvas.GetCanvas();
    for (const ScreenCase& c : cases) {
        UiSystem::Current().SetScreenSize(c.Screen);
        root.SetMatchWidthOrHeight(c.Match);
        EXPECT_NEAR(root.ScaleFactor(), c.Scale, 1e-4);
        EXPECT_NEAR(root.Size().X, c.Size.X, 0.05);
        EXPECT_NEAR(root.Size().Y, c.Size.Y, 0.05);
        ExpectRect(canvas.WorldRect(), {0, 0, c.Size.X, c.Size.Y});
    }
    EXPECT_THROW(UiSystem::Current().SetScreenSize({0, 100}), ArgumentOutOfRangeError);
    EXPECT_THROW(root.SetReferenceResolution({100, -1}), ArgumentOutOfRangeError);
}

TEST_F(CanvasTest, ScreenPixelsFromTheTopLeftMapToUiSpaceWithYUp) {
    UiSystem::Current().SetScreenSize({540, 960});
    Canvas& root = *canvas.GetCanvas();
    EXPECT_EQ(root.ScreenToCanvas({0, 0}), (Vector2{0, 1920}));
    // The scale is 0.5, so x is 270 / 0.5 = 540, and the bottom row of pixels, 960, becomes y = 0.
    EXPECT_EQ(root.ScreenToCanvas({270, 960}), (Vector2{540, 0}));
    EXPECT_EQ(root.CanvasToScreen({540, 0}), (Vector2{270, 960}));
}

TEST_F(CanvasTest, StretchedChildrenFollowTheScreenSizeAtTheNextLayout) {
    auto& panel = RectTransform::Create("Panel", &canvas).Stretch({10, 10, 10, 10});
    UiSystem::Current().SetScreenSize({1080, 1080});
    ExpectRect(panel.WorldRect(), {10, 10, 1060, 1060});
    EXPECT_TRUE(canvas.GetCanvas()->IsRootCanvas());
    auto& nested = RectTransform::Create("Nested", &panel);
    Canvas& inner = nested.Add<Canvas>();
    EXPECT_FALSE(inner.IsRootCanvas());
    // A canvas inside another is drawn as part of it until it overrides the sorting.
    EXPECT_FALSE(inner.IsDrawRoot());
    inner.SetOverrideSorting(true);
    EXPECT_TRUE(inner.IsDrawRoot());
    EXPECT_FLOAT_EQ(inner.ScaleFactor(), 1.0f);
}

}  // namespace
}  // namespace Platform::Ui
