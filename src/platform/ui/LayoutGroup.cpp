/*
 * Ties a layout group to its node and to the UI system. The node's slot lets the layout pass find
 * the group, while the system's controller list holds it only between OnEnable and OnDisable.
 */
#include "ui/LayoutGroup.h"

#include "ui/LayoutRebuilder.h"
#include "ui/UiSystem.h"

namespace Platform::Ui {

LayoutGroup::LayoutGroup() { Node().SetPart(Node()._layoutGroup, this, "a layout group"); }

LayoutGroup::~LayoutGroup() {
    if (RectTransform* rect = TryNode()) rect->ClearPart(rect->_layoutGroup, this);
}

void LayoutGroup::SetPadding(Ui::Padding padding) { Change(_padding, padding); }

void LayoutGroup::SetChildAlignment(Ui::Alignment alignment) { Change(_childAlignment, alignment); }

void LayoutGroup::OnEnable() {
    UiSystem::Current()._layoutControllers.Add(this);
    Changed();
}

void LayoutGroup::OnDisable() {
    // The system or the node may already be gone here, so both are looked up with the Try forms.
    UiSystem* system = UiSystem::TryCurrent();
    if (!system) return;
    system->_layoutControllers.Remove(this);
    if (RectTransform* rect = TryNode()) Detail::LayoutRebuilder::MarkInputChanged(*rect);
}

// An inactive group marks nothing; OnEnable calls this again once it takes part.
void LayoutGroup::Changed() {
    if (RectTransform* rect = TryNode(); rect && IsActive()) Detail::LayoutRebuilder::MarkInputChanged(*rect);
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float inset, float size) {
    child.DriveAlongParentEdge(axis, inset, size);
}

}  // namespace Platform::Ui
