/*
 * Finds which trees a change affects and lays them out. The Mark methods climb to the topmost
 * affected node and queue it; RunQueue then rebuilds the queued roots. For each axis,
 * CalculateInput works from the children up and stores the requests in _layoutInput, and SetLayout
 * works from the root down and turns them into rectangles. The _layoutQueued flag is shared by
 * both halves: Queue sets it, and a finished pass clears it.
 */
#include "ui/LayoutRebuilder.h"

#include <algorithm>

#include "log/EngineLog.h"
#include "ui/ContentSizeFitter.h"
#include "ui/Graphic.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutGroup.h"
#include "ui/Text.h"
#include "ui/UiSystem.h"

namespace Platform::Ui::Detail {

namespace {

// Horizontal comes first, so the vertical requests are calculated when the widths are already set.
constexpr Axis Axes[] = {Axis::Horizontal, Axis::Vertical};
// Rounds of rebuilding what the previous round resized; more means a loop of fitters and anchors.
constexpr int MaxRounds = 4;

LayoutGroup* ActiveGroup(const RectTransform& node) {
    LayoutGroup* group = node.GetLayoutGroup();
    return group && group->IsActive() ? group : nullptr;
}

ContentSizeFitter* ActiveFitter(const RectTransform& node) {
    ContentSizeFitter* fitter = node.GetSizeFitter();
    return fitter && fitter->IsActive() ? fitter : nullptr;
}

bool ControlsLayout(const RectTransform& node) { return ActiveGroup(node) || ActiveFitter(node); }

// Something a player would see: an active image with a sprite or a colour, a text with a string.
[[maybe_unused]] bool ShowsSomething(const RectTransform& node) {
    const Graphic* graphic = node.GetGraphic();
    if (!graphic || !graphic->IsActive() || !(graphic->Color().A > 0.0f)) return false;
    if (const auto* text = graphic->As<Text>()) return !text->String().empty();
    return true;
}

}  // namespace

// The flag keeps a node from entering the queue twice. Without a UiSystem it stays clear, so a
// later mark can still queue the node.
void LayoutRebuilder::Queue(RectTransform& node) {
    if (node._layoutQueued) return;
    UiSystem* system = UiSystem::TryCurrent();
    if (!system) return;
    node._layoutQueued = true;
    system->_layoutQueue.push_back(&node);
}

// Climbs while the change can matter to the group above. For a text in group A, which controls
// child width, inside group B, which controls nothing, A is queued and B is left alone, unless A
// has a fitter. With no group or fitter involved nothing is queued.
void LayoutRebuilder::MarkInputChanged(RectTransform& node) {
    RectTransform* root = ControlsLayout(node) ? &node : nullptr;
    RectTransform* child = &node;
    // A parent group needs a new pass when it sizes its children from what they ask for, or
    // when the child's own rectangle may follow what it asks for (it has a fitter).
    bool rectMayChange = ActiveFitter(node) != nullptr;
    while (RectTransform* parent = child->Parent()) {
        LayoutGroup* group = ActiveGroup(*parent);
        if (!group || !child->IsActive()) break;
        if (!rectMayChange && !group->UsesChildInput(Axis::Horizontal) && !group->UsesChildInput(Axis::Vertical)) break;
        root = parent;
        child = parent;
        rectMayChange = ActiveFitter(*parent) != nullptr;
    }
    if (root) Queue(*root);
}

// A new size matters twice: the node's own group or fitter must run again, and a group above must
// move the siblings, even if it does not control their size.
void LayoutRebuilder::MarkSizeChanged(RectTransform& node) {
    if (ControlsLayout(node)) Queue(node);
    if (RectTransform* parent = node.Parent(); parent && node.IsActive() && ActiveGroup(*parent))
        MarkInputChanged(*parent);
}

void LayoutRebuilder::MarkChildrenChanged(RectTransform& node) {
    if (ActiveGroup(node)) MarkInputChanged(node);
}

// Refills the given list, dropping what it held. IgnoreLayout counts only while the layout element
// is active.
void LayoutRebuilder::CollectLayoutChildren(const RectTransform& node, std::vector<RectTransform*>& out) {
    out.clear();
    for (RectTransform* child : node.Children()) {
        if (!child->IsActive()) continue;
        const LayoutElement* element = child->GetLayoutElement();
        if (element && element->IsActive() && element->IgnoreLayout()) continue;
        out.push_back(child);
    }
}

// Graphic and group are combined by the larger value, then the layout element replaces single
// values. With a graphic asking for 40, a group for 100 and an element for 60, the preferred size
// is 60; a minimum of 80 then raises it to 80.
LayoutSizes LayoutRebuilder::OwnSizes(const RectTransform& node, Axis axis) {
    LayoutSizes sizes;
    if (const Graphic* graphic = node.GetGraphic(); graphic && graphic->IsActive()) sizes = graphic->LayoutInput(axis);
    if (LayoutGroup* group = ActiveGroup(node)) {
        CollectLayoutChildren(node, group->_children);
        LayoutSizes fromGroup = group->CalculateLayout(axis, group->_children);
        sizes = {std::max(sizes.Min, fromGroup.Min), std::max(sizes.Preferred, fromGroup.Preferred),
                 std::max(sizes.Flexible, fromGroup.Flexible)};
    }
    if (const LayoutElement* element = node.GetLayoutElement(); element && element->IsActive()) {
        if (element->MinSize(axis) >= 0.0f) sizes.Min = element->MinSize(axis);
        if (element->PreferredSize(axis) >= 0.0f) sizes.Preferred = element->PreferredSize(axis);
        if (element->FlexibleSize(axis) >= 0.0f) sizes.Flexible = element->FlexibleSize(axis);
    }
    sizes.Preferred = std::max(sizes.Preferred, sizes.Min);
    return sizes;
}

// Children go first because the group's calculation uses their stored requests. Without an active
// group the children do not affect this node and are not visited.
void LayoutRebuilder::CalculateInput(RectTransform& node, Axis axis) {
    if (ActiveGroup(node))
        for (RectTransform* child : node.Children())
            if (child->IsActive()) CalculateInput(*child, axis);
    node._layoutInput[static_cast<int>(axis)] = OwnSizes(node, axis);
}

void LayoutRebuilder::SetLayout(RectTransform& node, Axis axis) {
    // The fitter sets the node's size before the group runs, since the group places its children
    // inside that rectangle.
    if (ContentSizeFitter* fitter = ActiveFitter(node)) {
        const LayoutSizes& input = node._layoutInput[static_cast<int>(axis)];
        switch (fitter->Fit(axis)) {
            case FitMode::Unconstrained: break;
            case FitMode::MinSize: node.DriveSizeWithCurrentAnchors(axis, input.Min); break;
            case FitMode::PreferredSize: node.DriveSizeWithCurrentAnchors(axis, input.Preferred); break;
        }
    }
    if (LayoutGroup* group = ActiveGroup(node)) {
        // The group's own list: the children's passes below use theirs.
        CollectLayoutChildren(node, group->_children);
        group->SetChildren(axis, group->_children);
        for (RectTransform* child : group->_children) SetLayout(*child, axis);
        // Only after the vertical pass are both sides of a child settled enough to be judged.
        if (axis == Axis::Vertical)
            for (RectTransform* child : group->_children) ReportZeroSize(*child);
    }
    // Vertical is the last axis, so the node is now done. Clearing the flag lets RunQueue skip it
    // if it was queued on its own, and the stored size keeps it from being queued again as
    // resized.
    if (axis == Axis::Vertical) {
        node._layoutQueued = false;
        node._lastLayoutSize = node.Size();
    }
}

void LayoutRebuilder::ReportZeroSize([[maybe_unused]] RectTransform& node) {
#ifndef NDEBUG
    Vector2 size = node.Size();
    // Written as a negated comparison so that a NaN side counts as zero too.
    bool zero = !(size.X > 0.0f) || !(size.Y > 0.0f);
    if (zero && !node._zeroSizeReported && ShowsSomething(node))
        EngineLog::Warning("Layout sizes the node '" + node.Path() + "' to nothing: give it a size, a layout element or content");
    // A node that stays collapsed warns at most once; regaining a size clears the flag, so a later
    // collapse can warn again.
    node._zeroSizeReported = zero;
#endif
}

// Each axis is finished for the whole tree before the next begins. An inactive root gets no pass,
// but its flag is still cleared, so that it can be queued again later.
void LayoutRebuilder::Rebuild(RectTransform& root) {
    if (root.IsActive())
        for (Axis axis : Axes) {
            CalculateInput(root, axis);
            SetLayout(root, axis);
        }
    root._layoutQueued = false;
    root._lastLayoutSize = root.Size();
}

void LayoutRebuilder::RunQueue(std::vector<RectTransform*>& queue, std::vector<RectTransform*>& scratch,
                               const std::vector<RectTransform*>& controllers) {
    for (int round = 0; round < MaxRounds; ++round) {
        // A group or fitter resized from outside (its parent, the screen, a first pass) is rebuilt.
        for (RectTransform* node : controllers)
            if (node->IsActive() && node->Size() != node->_lastLayoutSize) Queue(*node);
        if (queue.empty()) return;
        // The round works on its own list, so nodes queued during a rebuild go to the emptied
        // queue and wait for the next round.
        scratch.swap(queue);
        queue.clear();
        // Outer roots first: their pass covers the roots inside them.
        std::sort(scratch.begin(), scratch.end(), [](const RectTransform* a, const RectTransform* b) { return a->Depth() < b->Depth(); });
        // A cleared flag means that an outer root's pass has already covered this node. What is
        // still queued after the last round stays there for the next call.
        for (RectTransform* node : scratch)
            if (node->_layoutQueued) Rebuild(*node);
        scratch.clear();
    }
}

}  // namespace Platform::Ui::Detail
