/*
 * After layout, compares the content's preferred size with the last one applied and lays out again
 * only on a change.
 */
#include "View/Common/Fitter.h"

#include "ui/LayoutRebuilder.h"
#include "ui/UiSystem.h"

namespace View::Common {

using Platform::Ui::Axis;

void Fitter::PostLayoutUpdate() {
    auto* rect = _rectTransform.Get();
    if (!rect) return;
    bool changed = false;
    if (_vertical) changed |= Fit(*rect, Axis::Vertical, _height);
    if (_horizontal) changed |= Fit(*rect, Axis::Horizontal, _width);
    if (changed)
        if (auto* system = Platform::Ui::UiSystem::TryCurrent()) system->FlushLayout();
}

bool Fitter::Fit(Platform::Ui::RectTransform& rect, Axis axis, float& applied) {
    const float preferred = Platform::Ui::Detail::LayoutRebuilder::OwnSizes(rect, axis).Preferred;
    // Compares with the last applied value, not the rectangle's current size: 120 after 120
    // returns false and avoids another flush.
    if (preferred == applied) return false;
    applied = preferred;
    rect.SetSizeWithCurrentAnchors(axis, preferred);
    return true;
}

}  // namespace View::Common
