/*
 * Ties the fitter to its node for its lifetime and to the layout controllers while enabled; a
 * changed mode marks the node's layout input as changed rather than resizing at once.
 */
#include "ui/ContentSizeFitter.h"

#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"
#include "ui/UiSystem.h"

namespace Platform::Ui {

ContentSizeFitter::ContentSizeFitter() { Node().SetPart(Node()._sizeFitter, this, "a content size fitter"); }

ContentSizeFitter::ContentSizeFitter(FitMode horizontal, FitMode vertical) : ContentSizeFitter() {
    _fit[0] = horizontal;
    _fit[1] = vertical;
}

ContentSizeFitter::~ContentSizeFitter() {
    if (RectTransform* rect = TryNode()) rect->ClearPart(rect->_sizeFitter, this);
}

void ContentSizeFitter::SetFit(Axis axis, FitMode mode) {
    FitMode& fit = _fit[static_cast<int>(axis)];
    if (fit == mode) return;
    fit = mode;
    // An inactive fitter just stores the mode, since OnEnable marks the node later.
    if (IsActive()) Detail::LayoutRebuilder::MarkInputChanged(Node());
}

void ContentSizeFitter::OnEnable() {
    UiSystem::Current()._layoutControllers.Add(this);
    Detail::LayoutRebuilder::MarkInputChanged(Node());
}

void ContentSizeFitter::OnDisable() {
    // The UI system may be gone by now, and then there is no list to leave.
    if (UiSystem* system = UiSystem::TryCurrent()) system->_layoutControllers.Remove(this);
}

}  // namespace Platform::Ui
