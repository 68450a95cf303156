/*
 * Swaps one image's sprite by state index, using the colour's alpha to hide it.
 */
#include "UI/Views/Elements/StateSpriteView.h"

namespace UI::Views::Elements {

void StateSpriteView::Awake() {
    if (auto* image = _image.Get()) _color = image->Color();
}

void StateSpriteView::SetState(int stateId) {
    if (IsOutOfRange(stateId, _states.size())) return;
    auto* image = _image.Get();
    if (!image) return;
    const std::string& sprite = _states[static_cast<std::size_t>(stateId)];
    if (sprite.empty()) {
        image->SetColor(_color.WithAlpha(0.0f));
        return;
    }
    // The colour is restored because an earlier empty state may have left alpha at 0; without this
    // the new sprite would stay invisible.
    image->SetColor(_color);
    image->SetSprite(sprite);
}

}  // namespace UI::Views::Elements
