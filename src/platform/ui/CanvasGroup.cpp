/*
 * Combines the active groups on the path from a node up to its root: alphas multiply, and one
 * group that is not interactable is enough to refuse. Each query walks the parents again, so a
 * changed alpha needs no notification. A changed interactability is pushed down to the controls
 * instead.
 */
#include "ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "ui/RectTransform.h"
#include "ui/Selectable.h"

namespace Platform::Ui {

namespace {

void RefreshSelectables(RectTransform& node) {
    for (UiBehaviour* behaviour : node.Behaviours())
        if (auto* selectable = dynamic_cast<Selectable*>(behaviour)) selectable->RefreshState();
    for (RectTransform* child : node.Children()) RefreshSelectables(*child);
}

}  // namespace

CanvasGroup::CanvasGroup() { Node().SetPart(Node()._canvasGroup, this, "a canvas group"); }

CanvasGroup::~CanvasGroup() {
    if (RectTransform* rect = TryNode()) rect->ClearPart(rect->_canvasGroup, this);
}

// NaN is caught first because std::clamp would let it through; it becomes fully transparent.
void CanvasGroup::SetAlpha(float alpha) { _alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    // Stored before the walk, so an AllowsInteraction query made during the refresh sees the new
    // value.
    _interactable = interactable;
    RefreshSelectables(Node());
}

// Active groups of 0.5 and 0.4 on the path give 0.2; with none the result is 1.
float CanvasGroup::EffectiveAlpha(const RectTransform& node) {
    float alpha = 1.0f;
    for (const RectTransform* at = &node; at; at = at->Parent())
        if (const CanvasGroup* group = at->GetCanvasGroup(); group && group->IsActive()) alpha *= group->_alpha;
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const RectTransform& node) {
    for (const RectTransform* at = &node; at; at = at->Parent())
        if (const CanvasGroup* group = at->GetCanvasGroup(); group && group->IsActive() && !group->_interactable)
            return false;
    return true;
}

}  // namespace Platform::Ui
