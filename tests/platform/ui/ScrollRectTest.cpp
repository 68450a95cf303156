#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "errors/Error.h"
#include "ui/Button.h"
#include "ui/Mask.h"
#include "ui/ScrollRect.h"

namespace Platform::Ui {
namespace {

// A vertical list: a viewport 500 x 1000 at the canvas's bottom-left, content 3000 high from its top.
class ScrollRectTest : public Testing::UiFixture {
protected:
    ScrollRectTest()
        : view(Panel("View", canvas, {0, 0, 500, 1000})),
          content(RectTransform::Create("Content", &view)),
          scroll((view.Add<Mask>(), ContentAtTheTop(), view.Add<ScrollRect>(content))) {
        scroll.SetHorizontal(false);
        Panel("Row", content, {0, 2000, 500, 200}).Add<Button>();
    }
    int ContentAtTheTop() {
        content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 3000});
        return 0;
    }
    float Y() const { return content.AnchoredPosition().Y; }
    // Presses at the row, moves by `dy` in `steps` frames and keeps holding.
    void Hold(float dy, int steps = 5) {
        Vector2 start{250, 500};
        app.Events().PostPointer({Engine::PointerAction::Down, start.X, 1920 - start.Y});
        ui.Frame();
        for (int i = 1; i <= steps; ++i) {
            float y = start.Y + dy * static_cast<float>(i) / static_cast<float>(steps);
            app.Events().PostPointer({Engine::PointerAction::Move, start.X, 1920 - y});
            ui.Frame();
        }
    }
    void Let() {
        ui.Release();
    }

    RectTransform& view;
    RectTransform& content;
    ScrollRect& scroll;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFingerAndATapStillClicks) {
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition(Axis::Vertical), 1.0f);
    scroll.SetInertia(false);
    int clicks = 0;
    auto subscription = content.Find("Row")->Owner().GetComponent<Button>()->Clicked().Subscribe([&] { ++clicks; });
    Hold(300);
    EXPECT_FLOAT_EQ(Y(), 300.0f);  // from where it was pressed, the threshold included
    EXPECT_TRUE(scroll.IsDragging());
    Let();
    EXPECT_FLOAT_EQ(Y(), 300.0f);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition(Axis::Vertical), 1.0f - 300.0f / 2000.0f);
    EXPECT_EQ(clicks, 0);
    ui.Tap("Row");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, InertiaKeepsTheContentMovingAtAVelocityThatDecaysByTheRatePerSecond) {
    scroll.SetNormalizedPosition(Axis::Vertical, 0.5f);
    EXPECT_FLOAT_EQ(Y(), 1000.0f);
    scroll.SetVelocity({0, 1000});
    ui.Frames(60);
    EXPECT_NEAR(scroll.Velocity().Y, 135.0f, 0.5f);  // 0.135 of it after one second
    // About the integral of 1000 * 0.135^t over the second.
    EXPECT_NEAR(Y() - 1000.0f, 432.0f, 10.0f);
    ui.Frames(300);
    EXPECT_EQ(scroll.Velocity().Y, 0.0f);
    float stopped = Y();
    ui.Frames(10);
    EXPECT_EQ(Y(), stopped);

    // A release after a drag keeps the drag's speed.
    Hold(300);
    Let();
    EXPECT_GT(scroll.Velocity().Y, 1000.0f);
}

TEST_F(ScrollRectTest, ElasticContentGivesLessBeyondTheEdgeAndSpringsBack) {
    Hold(-300);  // pulling the top of the list down
    // Shown beyond the edge: (1 - 1 / (300 * 0.55 / 1000 + 1)) * 1000.
    EXPECT_NEAR(Y(), -141.63f, 0.05f);
    Let();
    ui.Frames(6);
    EXPECT_GT(Y(), -141.63f);
    EXPECT_LT(Y(), 0.0f);
    ui.Frames(60);
    EXPECT_NEAR(Y(), 0.0f, 0.001f);  // at the edge, within the precision of positions near 1000
    EXPECT_EQ(scroll.Velocity().Y, 0.0f);
}

TEST_F(ScrollRectTest, ClampedContentNeverPassesTheEdgeAndUnrestrictedContentStaysWhereDropped) {
    scroll.SetMovement(MovementType::Clamped);
    Hold(-300);
    EXPECT_EQ(Y(), 0.0f);
    Let();
    scroll.SetNormalizedPosition(Axis::Vertical, 0.0f);
    EXPECT_FLOAT_EQ(Y(), 2000.0f);
    scroll.SetVelocity({0, 5000});
    ui.Frames(30);
    EXPECT_FLOAT_EQ(Y(), 2000.0f);

    scroll.SetMovement(MovementType::Unrestricted);
    scroll.SetInertia(false);
    Hold(300);
    Let();
    ui.Frames(30);
    EXPECT_FLOAT_EQ(Y(), 2300.0f);
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewRestsAtTheTop) {
    content.SetSizeDelta({0, 400});
    Hold(200);
    EXPECT_LT(Y(), 200.0f);  // elastic: beyond its resting place at once
    Let();
    ui.Frames(60);
    EXPECT_NEAR(Y(), 0.0f, 0.001f);

    Vector2 last{-1, -1};
    auto subscription = scroll.ValueChanged().Subscribe([&](Vector2 position) { last = position; });
    content.SetSizeDelta({0, 3000});
    scroll.SetNormalizedPosition(Axis::Vertical, 0.25f);
    EXPECT_FLOAT_EQ(last.Y, 0.25f);
    EXPECT_THROW(view.Owner().AddComponent<ScrollRect>(canvas), ArgumentError);  // the content must be a child
}

}  // namespace
}  // namespace Platform::Ui
