#pragma once

// LayoutRebuilder (UI internal): the layout pass. Layout groups place their children from the
// sizes the children ask for, and content-size fitters size their node to what it asks for.
//
// A change that can alter what a node asks for (a text, a layout element, a child added,
// removed, shown or hidden) marks the node: the mark climbs to the parent while the parent is a
// layout group that uses it (one that controls its children's sizes, or any group when the
// node's own rectangle may change), and the topmost node reached that controls layout is queued
// as a layout root. Once per frame, in the layout phase, every queued root is rebuilt, outer
// roots first: the sizes asked for are computed bottom-up and the rectangles set top-down,
// horizontally first, then vertically (a wrapped text's height depends on its width). A group
// or fitter whose own rectangle changed since its last pass (its parent was resized) is rebuilt
// too, until nothing changes (a few rounds at most).

#include <vector>

#include "ui/Geometry.h"
#include "ui/RectTransform.h"

namespace Platform::Ui::Detail {

class LayoutRebuilder final {
public:
    LayoutRebuilder() = delete;

    // What the node asks for may have changed.
    static void MarkInputChanged(RectTransform& node);
    // The node's own rectangle was resized by its placement.
    static void MarkSizeChanged(RectTransform& node);
    // A child of the node came, went, was shown, hidden or reordered.
    static void MarkChildrenChanged(RectTransform& node);

    // Rebuilds every queued root (and what its rebuild resized), as the layout phase does.
    static void RunQueue(std::vector<RectTransform*>& queue, std::vector<RectTransform*>& scratch,
                         const std::vector<RectTransform*>& controllers);

    // The children of a group's node that take part in its layout: active, not ignoring layout.
    static void CollectLayoutChildren(const RectTransform& node, std::vector<RectTransform*>& out);

    // The sizes a node asks for along an axis, from its group or graphic and its layout element.
    static LayoutSizes OwnSizes(const RectTransform& node, Axis axis);

private:
    static void Queue(RectTransform& node);
    static void Rebuild(RectTransform& root);
    static void CalculateInput(RectTransform& node, Axis axis);
    static void SetLayout(RectTransform& node, Axis axis);
    // Debug builds warn once (until it has a size again) of a node that shows something and that
    // its group sized to nothing: a child that asks for no size in a group controlling sizes.
    static void ReportZeroSize(RectTransform& node);
};

}  // namespace Platform::Ui::Detail
