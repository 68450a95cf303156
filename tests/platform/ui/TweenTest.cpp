/*
 * Checks easing functions, tweens and keyed curves with exact values at chosen times. The tween
 * tests start a tween on a node or component, step the application by fixed frame times and read
 * the property back. A tween's first frame shows its start value and takes no time off its
 * duration, so reaching the end takes one frame more than duration divided by frame time.
 * Callbacks bump counters or set flags, which shows whether a tween finished, was killed or lost
 * its target.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "errors/Error.h"
#include "ui/CanvasGroup.h"
#include "ui/Curve.h"
#include "ui/Ease.h"
#include "ui/Image.h"
#include "ui/Tween.h"

namespace Platform::Ui {
namespace {

class TweenTest : public Testing::UiFixture {
protected:
    // The base fixture is built first, so `canvas` already exists here. The node is a plain box;
    // tests that need an image make their own panel.
    TweenTest() : node(Box("Node", canvas, {0, 0, 100, 100})) {}
    RectTransform& node;
};

struct EaseCase {
    Ease Curve;
    float Half;  // the value at 0.5
};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneAndHasItsShapeHalfway) {
    // The Out value at the middle is one minus the In value, as in 0.0625 and 0.9375 for Quart,
    // and each InOut form passes through 0.5. The Back curves leave the 0 to 1 range: 2.70158 *
    // 0.125 - 1.70158 * 0.25 = -0.0876975.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f},        {Ease::InSine, 1.0f - std::sqrt(0.5f)}, {Ease::OutSine, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f},     {Ease::InQuad, 0.25f},                  {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},     {Ease::InCubic, 0.125f},                {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},    {Ease::InQuart, 0.0625f},               {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},    {Ease::InExpo, 0.03125f},               {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},     {Ease::InBack, -0.0876975f},            {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},     {Ease::InElastic, -0.015625f},          {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f},  {Ease::InBounce, 0.234375f},            {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Curve));
        EXPECT_EQ(Evaluate(c.Curve, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(c.Curve, 1.0f), 1.0f);
        EXPECT_NEAR(Evaluate(c.Curve, 0.5f), c.Half, 1e-4);
        EXPECT_EQ(Evaluate(c.Curve, 2.0f), 1.0f);  // clamped
        EXPECT_EQ(Evaluate(c.Curve, -1.0f), 0.0f);
    }
}

TEST_F(TweenTest, ATweenShowsItsStartThenAdvancesWithFramesAndCompletesOnce) {
    node.SetAnchoredPosition({0, 0});
    int completed = 0;
    Tween tween = Tween::AnchoredPosition(node, {300, 30}, 0.3).OnComplete([&] { ++completed; });
    const float xs[] = {0, 100, 200, 300};
    for (float x : xs) {
        // Checked before the frame runs, so completion must not come before the fourth frame, the
        // one that reaches 300.
        EXPECT_EQ(completed, 0);
        app.Frame(0.1);
        EXPECT_NEAR(node.AnchoredPosition().X, x, 1e-3);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    app.Frame(0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(node.AnchoredPosition(), (Vector2{300, 30}));
}

struct LoopCase {
    LoopType Type;
    int Loops;
    float End;
};

TEST_F(TweenTest, LoopsRestartOrGoBackAndForthAndEndWhereTheirLastPassEnds) {
    const LoopCase cases[] = {{LoopType::Restart, 2, 1.0f}, {LoopType::Yoyo, 2, 0.0f}, {LoopType::Yoyo, 3, 1.0f}};
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.Loops);
        Image* image = Panel("Bar", canvas, {0, 0, 10, 10}).Owner().GetComponent<Image>();
        image->SetFillAmount(0);
        bool done = false;
        Tween::Fill(*image, 1, 0.2).SetLoops(c.Loops, c.Type).OnComplete([&] { done = true; });
        app.Frame(0.1);
        app.Frame(0.1);
        // The first frame showed the start, so 0.1 of 0.2 seconds has passed.
        EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
        app.Frame(0.1);  // into the second pass
        // At exactly 0.2 the second pass has begun: Restart is back at 0, while Yoyo turns round
        // at 1.
        EXPECT_FLOAT_EQ(image->FillAmount(), c.Type == LoopType::Restart ? 0.0f : 1.0f);
        // A run takes 2 * Loops + 1 frames and three are done. Two loops need two more and the
        // bound allows three, so a tween that never ends fails the test instead of hanging it.
        for (int i = 1; i < c.Loops * 2 && !done; ++i) app.Frame(0.1);
        EXPECT_TRUE(done);
        EXPECT_FLOAT_EQ(image->FillAmount(), c.End);
    }
    EXPECT_THROW(Tween::Rotation(node, 10, 1).SetLoops(0), ArgumentOutOfRangeError);
    EXPECT_THROW(Tween::Rotation(node, 10, -1), ArgumentOutOfRangeError);
}

TEST_F(TweenTest, DelaysAndRealTimeAndTheTimeScale) {
    auto& group = node.Add<CanvasGroup>();
    group.SetAlpha(0);
    Tween::Alpha(group, 1, 0.2).SetDelay(0.2);
    app.Frames(3, 0.1);  // 0.2 of delay passed: the start
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    app.Frame(0.1);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);

    app.SetTimeScale(0);
    Tween scaled = Tween::Scale(node, {2, 2}, 0.2);
    Tween real = Tween::Rotation(node, 90, 0.2).SetRealTime();
    // The first frame shows the start and two more cover the 0.2 seconds, but only for the tween
    // on real time; with a time scale of 0 the other stays at its start.
    app.Frames(3, 0.1);
    EXPECT_FLOAT_EQ(node.Scale().X, 1.0f);
    EXPECT_FLOAT_EQ(node.Rotation(), 90.0f);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_FALSE(real.IsActive());
}

TEST_F(TweenTest, KillStopsCompleteJumpsAndADestroyedTargetEndsItsTweenSilently) {
    auto& image = *Panel("Image", canvas, {0, 0, 10, 10}).Owner().GetComponent<Image>();
    int calls = 0;
    Tween killed = Tween::Color(image, Color::Black(), 1).OnComplete([&] { ++calls; });
    // One frame for the start and one of 0.5 seconds bring the one-second tween to its middle.
    app.Frames(2, 0.5);
    killed.Kill();
    Color halfway = image.Color();
    app.Frames(3, 0.5);
    EXPECT_EQ(image.Color(), halfway);
    EXPECT_NEAR(halfway.R, 0.5f, 1e-5);

    Tween jumped = Tween::MaterialValue(image, "_Power", 3, 10).OnComplete([&] { ++calls; });
    // Complete applies the end value and runs the callback at once, with no frame between. The
    // count of 1 also shows that the killed tween never called back.
    jumped.Complete();
    EXPECT_FLOAT_EQ(image.MaterialValue("_Power"), 3.0f);
    EXPECT_EQ(calls, 1);

    Tween orphan = Tween::Alpha(image, 0, 1).OnComplete([&] { ++calls; });
    image.Owner().Destroy();
    app.Frames(4, 0.5);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(calls, 1);
    // The killed, the completed and the orphaned tween have all left the system's list.
    EXPECT_EQ(UiSystem::Current().Tweens().Count(), 0u);
}

TEST_F(TweenTest, CurvesEaseBetweenTheirKeysAndHoldBeyondThem) {
    // A key's ease shapes the stretch that starts at it. At time 2 the second stretch is half
    // done, InQuad makes that 0.25, and 10 + 0.25 * 10 = 12.5.
    Curve curve{{0.0f, 0.0f, Ease::Linear}, {1.0f, 10.0f, Ease::InQuad}, {3.0f, 20.0f}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 12.5f);  // a quarter of the way, eased in
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 20.0f);
    EXPECT_FLOAT_EQ(curve.Duration(), 3.0f);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(Curve().Evaluate(1), 0.0f);
}

}  // namespace
}  // namespace Platform::Ui
