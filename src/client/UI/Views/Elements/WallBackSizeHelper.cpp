/*
 * Derives the texture's vertical repeat from the node's laid-out height: 297.68 units / 148.84
 * gives 2 tiles.
 */
#include "UI/Views/Elements/WallBackSizeHelper.h"

#include "ui/RectTransform.h"

namespace UI::Views::Elements {

void WallBackSizeHelper::PostLayoutUpdate() {
    auto* image = _rawImage.Get();
    if (!image) return;
    Platform::Ui::Rect uv = image->UvRect();
    uv.Height = Node().Size().Y / TileHeight;
    image->SetUvRect(uv);
}

}  // namespace UI::Views::Elements
