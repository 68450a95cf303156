/*
 * Mirrors a target's rectangle onto this node and turns an arrow child to the requested side.
 * SetElement stores the target and settings and places the hint at once; PostLayoutUpdate then
 * repeats the placement through Refresh, so a target that moves or resizes is followed. The target
 * is held weakly and looked up again on use.
 */
#include "UI/Views/Elements/HintArrow.h"

#include "engine/GameObject.h"

namespace UI::Views::Elements {

using Platform::Ui::Axis;

void HintArrow::SetElement(Platform::Ui::RectTransform& target, HelpArrowDirection direction, int order,
                           bool followVisible) {
    _targetRT = &target;
    _hasTarget = true;
    _arrowDirection = direction;
    _followVisible = followVisible;
    Owner().SetActive(true);
    if (auto* arrow = _arrow.Get()) arrow->Owner().SetActive(true);
    if (auto* canvas = _canvas.Get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
    }
    Refresh();
}

void HintArrow::Hide() { Owner().SetActive(false); }

void HintArrow::PostLayoutUpdate() {
    auto* target = _targetRT.Get();
    if (!target) {
        // _hasTarget tells a destroyed target from one that was never set, as the weak reference
        // is empty in both cases.
        if (_hasTarget) Hide();  // the target is gone: nothing to point at
        return;
    }
    if (_followVisible)
        if (auto* arrow = _arrow.Get()) arrow->Owner().SetActive(target->Owner().ActiveInHierarchy());
    Refresh();
}

void HintArrow::Refresh() {
    auto* target = _targetRT.Get();
    if (!target) return;
    AnchorData anchor{_arrowDirection, {0.0f, 0.0f}, 0.0f};
    for (const AnchorData& entry : _anchors) {
        if (entry.ArrowDirection == _arrowDirection) {
            anchor = entry;
            break;
        }
    }
    if (auto* arrow = _arrow.Get()) arrow->SetAnchors(anchor.Anchor, anchor.Anchor).SetRotation(anchor.Rotation);
    auto& self = Node();
    const Platform::Ui::Vector2 size = target->Size();
    self.SetPivot(target->Pivot());
    self.SetSizeWithCurrentAnchors(Axis::Horizontal, size.X);
    self.SetSizeWithCurrentAnchors(Axis::Vertical, size.Y);
    // Position comes last, when pivot and size already match the target's, so that both world
    // positions refer to the same point of the rectangle.
    self.SetWorldPosition(target->WorldPosition());
}

}  // namespace UI::Views::Elements
