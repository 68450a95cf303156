#pragma once

// HorizontalLayoutGroup and VerticalLayoutGroup: children in a row (left to right) or a column
// (top to bottom), Spacing apart, inside the padding.
//   - Along an axis where the group controls child size, a child is sized from what it asks for
//     (see LayoutElement): between its minimum and preferred size as the room allows, plus a
//     share of the room left over by its flexible size; elsewhere a child keeps its own size.
//   - ChildForceExpand makes every child flexible (at least 1) along that axis.
//   - Room left over along the main axis that no child takes, and the room across it, is split
//     by the child alignment.
// The group asks for the sum of its children along its axis (with spacing) and the largest
// child across it, plus the padding. Defaults: no size control, no forced expansion.

#include "ui/LayoutGroup.h"

namespace Platform::Ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool ChildControlSize(Axis axis) const { return _controlSize[static_cast<int>(axis)]; }
    void SetChildControlSize(Axis axis, bool control);
    bool ChildForceExpand(Axis axis) const { return _forceExpand[static_cast<int>(axis)]; }
    void SetChildForceExpand(Axis axis, bool expand);

    bool UsesChildInput(Axis axis) const override { return ChildControlSize(axis); }
    LayoutSizes CalculateLayout(Axis axis, const std::vector<RectTransform*>& children) const override;
    void SetChildren(Axis axis, const std::vector<RectTransform*>& children) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis mainAxis) : _mainAxis(mainAxis) {}

private:
    LayoutSizes ChildSizes(const RectTransform& child, Axis axis) const;

    Axis _mainAxis;
    float _spacing = 0.0f;
    bool _controlSize[2] = {false, false};
    bool _forceExpand[2] = {false, false};
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Vertical) {}
};

}  // namespace Platform::Ui
