#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "ui/EventSystem.h"
#include "ui/Mask.h"
#include "ui/ScrollRect.h"

namespace Platform::Ui {
namespace {

// The wheel as the application's scroll events: a clamped vertical list 500 x 1000 at the
// canvas's bottom-left, its content 3000 high from the top.
class ScrollInputTest : public Testing::UiFixture {
protected:
    ScrollInputTest() : view(Panel("List", canvas, {0, 0, 500, 1000})), content(RectTransform::Create("Content", &view)) {
        view.Add<Mask>();
        content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 3000});
        auto& scroll = view.Add<ScrollRect>(content);
        scroll.SetHorizontal(false);
        scroll.SetMovement(MovementType::Clamped);
        ui.Frame();
    }
    void Wheel(Vector2 at, float notches) {
        Vector2 screen = ui.ScreenPoint(at);
        app.Events().PostScroll({screen.X, screen.Y, 0.0f, notches});
        ui.Frame();
        ui.Frame();  // the view's step after the move clamps it
    }
    float Y() const { return content.AnchoredPosition().Y; }

    RectTransform& view;
    RectTransform& content;
};

TEST_F(ScrollInputTest, ANotchMovesTheListUnderThePointerByTheStepWithinItsEnds) {
    Wheel({250, 500}, -1);
    EXPECT_FLOAT_EQ(Y(), ScrollRect::WheelStep);
    Wheel({250, 500}, 3);  // past the top
    EXPECT_FLOAT_EQ(Y(), 0);
    Wheel({250, 500}, -100);  // past the end: content 3000, viewport 1000
    EXPECT_FLOAT_EQ(Y(), 2000);
    Wheel({800, 500}, 5);  // over nothing
    EXPECT_FLOAT_EQ(Y(), 2000);
    ui.Scroll("List", 1);  // the driver's entry takes the same way
    EXPECT_FLOAT_EQ(Y(), 2000 - ScrollRect::WheelStep);
}

TEST_F(ScrollInputTest, TheInputFilterSeesScrollsAndMayDropThem) {
    std::vector<EventSystem::InputKind> kinds;
    std::vector<const RectTransform*> hits;
    UiSystem::Current().Input().SetInputFilter([&](const RectTransform* hit, EventSystem::InputKind kind) {
        kinds.push_back(kind);
        hits.push_back(hit);
        return false;
    });
    Wheel({250, 500}, -1);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_EQ(kinds, std::vector<EventSystem::InputKind>{EventSystem::InputKind::Scroll});
    EXPECT_EQ(hits, std::vector<const RectTransform*>{&view});
    UiSystem::Current().Input().SetInputFilter(nullptr);
    Wheel({250, 500}, -1);
    EXPECT_FLOAT_EQ(Y(), ScrollRect::WheelStep);
}

}  // namespace
}  // namespace Platform::Ui
