#pragma once

// LayoutGroup: the base of the components that place the children of their node (horizontal,
// vertical and grid groups). Children take part while active and not ignoring layout (see
// LayoutElement), in sibling order. A placed child is anchored to its parent's top-left corner
// along each axis the group sets (its pivot is kept). The layout pass runs once per frame for
// trees marked dirty (see LayoutRebuilder); the setters mark the tree.

#include <vector>

#include "ui/Geometry.h"
#include "ui/RectTransform.h"
#include "ui/UiBehaviour.h"

namespace Platform::Ui {

class LayoutGroup : public UiBehaviour {
public:
    Ui::Padding Padding() const { return _padding; }
    void SetPadding(Ui::Padding padding);
    Ui::Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Ui::Alignment alignment);

    // The layout pass. Whether what the children ask for along `axis` sizes them (if not, only
    // their count and their own rectangles matter).
    virtual bool UsesChildInput(Axis axis) const = 0;
    // What the group asks for, from what its children ask for (computed before).
    virtual LayoutSizes CalculateLayout(Axis axis, const std::vector<RectTransform*>& children) const = 0;
    // Places the children along `axis` in the node's rectangle.
    virtual void SetChildren(Axis axis, const std::vector<RectTransform*>& children) = 0;

protected:
    // Throws InvalidOperationError when the object has a layout group already.
    LayoutGroup();
    ~LayoutGroup() override;
    void OnEnable() override;
    void OnDisable() override;

    // Marks the tree for layout.
    void Changed();
    // Sets a setting and marks the tree when it differs.
    template <typename T>
    void Change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        Changed();
    }
    // Places a child `inset` from the node's left (horizontal) or top (vertical) edge, `size` long.
    static void Place(RectTransform& child, Axis axis, float inset, float size);

private:
    friend class Detail::LayoutRebuilder;

    Ui::Padding _padding;
    Ui::Alignment _childAlignment = Ui::Alignment::UpperLeft;
    std::vector<RectTransform*> _children;  // the layout pass's list of the children taking part
};

}  // namespace Platform::Ui
