/*
 * Builds the root canvas and its blocker; the blocker is made before the caller adds anything, so
 * it is the root's first child.
 */
#include "ui/SystemOverlay.h"

#include "ui/Canvas.h"
#include "ui/Image.h"

namespace Platform::Ui {

RectTransform& SystemOverlay::Create(std::string name) {
    RectTransform& root = RectTransform::Create(std::move(name));
    root.Add<Canvas>().SetSortingOrder(SortingOrder);
    RectTransform& blocker = RectTransform::Create("Blocker", &root);
    blocker.Stretch();
    blocker.Add<Image>().SetColor(Dim).SetRaycastTarget(true);
    return root;
}

}  // namespace Platform::Ui
