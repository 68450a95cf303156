/*
 * Stores a node's layout overrides and marks the layout when they change. The constructor enters
 * the element in its node's slot, where the layout pass finds it, and the destructor clears that
 * slot if the node still exists.
 */
#include "ui/LayoutElement.h"

#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"

namespace Platform::Ui {

LayoutElement::LayoutElement() { Node().SetPart(Node()._layoutElement, this, "a layout element"); }

LayoutElement::~LayoutElement() {
    if (RectTransform* rect = TryNode()) rect->ClearPart(rect->_layoutElement, this);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (_ignoreLayout == ignore) return;
    _ignoreLayout = ignore;
    // Leaving or joining the parent's layout changes the parent's children.
    if (RectTransform* parent = Node().Parent()) Detail::LayoutRebuilder::MarkChildrenChanged(*parent);
}

// Shared by the three size setters, which pass their own array. An unchanged value marks nothing;
// an inactive element only stores it, since the pass ignores it until OnEnable marks the node.
void LayoutElement::Set(float (&values)[2], Axis axis, float size) {
    float& value = values[static_cast<int>(axis)];
    if (value == size) return;
    value = size;
    if (IsActive()) Detail::LayoutRebuilder::MarkInputChanged(Node());
}

void LayoutElement::SetMinSize(Axis axis, float size) { Set(_min, axis, size); }
void LayoutElement::SetPreferredSize(Axis axis, float size) { Set(_preferred, axis, size); }
void LayoutElement::SetFlexibleSize(Axis axis, float size) { Set(_flexible, axis, size); }

void LayoutElement::OnEnable() { Detail::LayoutRebuilder::MarkInputChanged(Node()); }

// The node then falls back to its own sizes, so the layout must run again.
void LayoutElement::OnDisable() {
    if (RectTransform* rect = TryNode()) Detail::LayoutRebuilder::MarkInputChanged(*rect);
}

}  // namespace Platform::Ui
