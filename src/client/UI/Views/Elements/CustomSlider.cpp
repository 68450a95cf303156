/*
 * Turns a press inside the area into a stored value and draws that value as a fill. OnPointerDown
 * does not touch the image; the next Update does.
 */
#include "UI/Views/Elements/CustomSlider.h"

#include <cmath>

namespace UI::Views::Elements {

CustomSlider::CustomSlider(Platform::Ui::Image& fill, Platform::Ui::RectTransform& area,
                           Platform::Ui::RectTransform& handle, float minValue, float maxValue)
    : UiBehaviour(Platform::Ui::PointerEvents::Down),
      _minValue(minValue),
      _maxValue(maxValue),
      _fill(&fill),
      _area(&area),
      _handle(&handle) {}

void CustomSlider::OnPointerDown(const Platform::Ui::PointerEventData& data) {
    auto* area = _area.Get();
    if (!area || !area->ContainsWorldPoint(data.Position)) return;
    const Platform::Ui::Rect rect = area->WorldRect();
    if (!(rect.Width > 0.0f)) return;
    // For an area starting at 100 and 400 wide, a press at 200 gives 0.25.
    _value = (data.Position.X - rect.X) / rect.Width;
}

void CustomSlider::Update() {
    auto* fill = _fill.Get();
    if (!fill) return;
    const float range = _maxValue - _minValue;
    // Equal bounds would divide by zero, and a tiny range can overflow the quotient, which the
    // next line catches.
    const float amount = range != 0.0f && std::isfinite(range) ? _value / range : 0.0f;
    fill->SetFillAmount(std::isfinite(amount) ? amount : 0.0f);
}

}  // namespace UI::Views::Elements
