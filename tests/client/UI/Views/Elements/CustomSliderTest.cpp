/*
 * Presses a slider at chosen fractions of its area and compares the value and the fill after a
 * frame. The events go straight to OnPointerDown, so the slider itself has to reject positions
 * outside the area.
 */
#include "UI/Views/Elements/CustomSlider.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"

namespace UI::Views::Elements {
namespace {

class CustomSliderTest : public Testing::WidgetFixture {
protected:
    // Points area and fill at the newest slider, so At and the fill checks refer to the last one
    // made.
    CustomSlider& Make(float width, float minValue = 0.0f, float maxValue = 1.0f) {
        auto& root = Node("Slider").Pin({0.5f, 0.5f}, {0, 0}, {width, 60});
        area = &Node("Area", &root).Stretch();
        fill = &Node("Fill", &root).Stretch().Add<Platform::Ui::Image>();
        auto& handle = Node("Handle", &root);
        return root.Add<CustomSlider>(*fill, *area, handle, minValue, maxValue);
    }
    // A press `across` of the way over the area (outside it below 0 or above 1).
    Platform::Ui::PointerEventData At(float across) const {
        const Platform::Ui::Rect rect = area->WorldRect();
        Platform::Ui::PointerEventData data;
        data.Position = {rect.X + across * rect.Width, rect.Y + rect.Height / 2};
        return data;
    }

    Platform::Ui::RectTransform* area = nullptr;
    Platform::Ui::Image* fill = nullptr;
};

TEST_F(CustomSliderTest, APressSetsTheValueAcrossTheAreaAndTheFillFollowsTheRange) {
    auto& slider = Make(800);
    slider.OnPointerDown(At(0.25f));
    ui.Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);
    slider.OnPointerDown(At(1.5f));  // outside: ignored
    ui.Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
}

TEST_F(CustomSliderTest, EqualBoundsOrAnAreaWithoutWidthLeaveTheFillAtZero) {
    // Bounds of 1 and 1 leave a range of zero, which the fill cannot be divided by; it has to stay
    // at zero instead of becoming NaN.
    auto& equal = Make(800, 1.0f, 1.0f);
    equal.OnPointerDown(At(0.5f));
    ui.Frame();
    EXPECT_EQ(fill->FillAmount(), 0.0f);
    // Removes the first slider and lets a frame pass before the members are pointed at the second
    // one.
    equal.Owner().Destroy();
    ui.Frame();

    auto& flat = Make(0);
    // With no width, the distance across the area would be 0 / 0, so the press must leave the
    // value unchanged.
    flat.OnPointerDown(At(0.0f));
    ui.Frame();
    EXPECT_EQ(flat.Value(), 0.0f);
    EXPECT_EQ(fill->FillAmount(), 0.0f);
}

}  // namespace
}  // namespace UI::Views::Elements
