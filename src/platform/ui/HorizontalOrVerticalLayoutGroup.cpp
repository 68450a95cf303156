/*
 * Lays children out in a line along _mainAxis and side by side in the same band across it.
 * ChildSizes gives the figures for one child, CalculateLayout combines them into the group's own
 * request, and SetChildren calls both again to divide the room the node actually got. Sharing
 * these figures keeps placement consistent with the request.
 */
#include "ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace Platform::Ui {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) { Change(_spacing, spacing); }

void HorizontalOrVerticalLayoutGroup::SetChildControlSize(Axis axis, bool control) {
    Change(_controlSize[static_cast<int>(axis)], control);
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(Axis axis, bool expand) {
    Change(_forceExpand[static_cast<int>(axis)], expand);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, Axis axis) const {
    LayoutSizes sizes;
    if (ChildControlSize(axis)) {
        sizes = child.LayoutInput(axis);
    } else {
        // A child whose size is not controlled counts its current size as both minimum and
        // preferred, so its slot cannot shrink below it.
        float size = child.Size()[axis];
        sizes = {size, size, 0.0f};
    }
    // Raises the flexible share to at least 1; a larger share is kept.
    if (ChildForceExpand(axis)) sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateLayout(Axis axis, const std::vector<RectTransform*>& children) const {
    bool alongMain = axis == _mainAxis;
    LayoutSizes total;
    for (const RectTransform* child : children) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        if (alongMain) {
            total.Min += sizes.Min;
            total.Preferred += sizes.Preferred;
            total.Flexible += sizes.Flexible;
        } else {
            total.Min = std::max(total.Min, sizes.Min);
            total.Preferred = std::max(total.Preferred, sizes.Preferred);
            total.Flexible = std::max(total.Flexible, sizes.Flexible);
        }
    }
    // The empty check matters because size() - 1 is unsigned and would wrap around to a huge gap.
    if (alongMain && !children.empty()) {
        float gaps = _spacing * static_cast<float>(children.size() - 1);
        total.Min += gaps;
        total.Preferred += gaps;
    }
    float padding = Padding().Along(axis);
    return {total.Min + padding, std::max(total.Preferred, total.Min) + padding, total.Flexible};
}

void HorizontalOrVerticalLayoutGroup::SetChildren(Axis axis, const std::vector<RectTransform*>& children) {
    float padding = Padding().Along(axis);
    float inner = Node().Size()[axis] - padding;
    float position = Padding().Start(axis);
    float alignment = AlignmentFraction(ChildAlignment(), axis);
    bool control = ChildControlSize(axis);

    if (axis != _mainAxis) {
        for (RectTransform* child : children) {
            LayoutSizes sizes = ChildSizes(*child, axis);
            // With inner 300, minimum 50 and preferred 120, a rigid child gets 120 and a flexible
            // one 300. With inner 40 both get 50 and overflow.
            float size = control ? std::max(sizes.Min, std::min(inner, sizes.Flexible > 0.0f ? inner : sizes.Preferred))
                                 : child->Size()[axis];
            Place(*child, axis, position + (inner - size) * alignment, size);
        }
        return;
    }

    LayoutSizes total = CalculateLayout(axis, children);
    // The totals include padding but inner does not, so it comes off before they are compared.
    total.Min -= padding;
    total.Preferred -= padding;
    // Short of room: between minimum and preferred sizes. With room to spare: preferred sizes,
    // the rest to the flexible children, or split by the alignment when none is flexible.
    float towardsPreferred = 1.0f;
    float perFlexible = 0.0f;
    if (inner < total.Preferred) {
        // Room 200 between minimum 100 and preferred 300 gives 0.5, so each child gets half of its
        // own range. Below the minimum the clamp holds 0 and the row runs past the end; equal
        // totals skip the division by zero.
        towardsPreferred = total.Preferred > total.Min ? std::clamp((inner - total.Min) / (total.Preferred - total.Min), 0.0f, 1.0f) : 0.0f;
    } else if (total.Flexible > 0.0f) {
        // 90 units to spare over a flexible total of 3 give 30 per share.
        perFlexible = (inner - total.Preferred) / total.Flexible;
    } else {
        position += (inner - total.Preferred) * alignment;
    }
    for (RectTransform* child : children) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        float slot = sizes.Min + (sizes.Preferred - sizes.Min) * towardsPreferred + sizes.Flexible * perFlexible;
        float size = control ? slot : child->Size()[axis];
        // An uncontrolled child keeps its size and is aligned inside its slot: size 60 in a slot
        // of 100, centred, moves in by 20. The next position advances by the slot, not the size,
        // so the totals still add up.
        Place(*child, axis, position + (slot - size) * alignment, size);
        position += slot + _spacing;
    }
}

}  // namespace Platform::Ui
