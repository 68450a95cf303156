/*
 * Holds the image's checked setters, its layout request and its material values. Of these setters
 * only SetSprite marks the layout, because the request depends on the sprite alone; fill and
 * material changes just store data.
 */
#include "ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "errors/Error.h"
#include "ui/LayoutRebuilder.h"

namespace Platform::Ui {

Image& Image::SetSprite(std::string sprite) {
    if (sprite == _sprite) return *this;
    _sprite = std::move(sprite);
    if (RectTransform* rect = TryNode()) Detail::LayoutRebuilder::MarkInputChanged(*rect);
    return *this;
}

Image& Image::SetFillAmount(float amount) {
    // NaN is tested first because std::clamp would pass it through.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    return *this;
}

Image& Image::SetFillOrigin(int origin) {
    if (origin < 0 || origin > 3) throw ArgumentOutOfRangeError("The fill origin must be 0 to 3");
    _fillOrigin = origin;
    return *this;
}

LayoutSizes Image::LayoutInput(Axis axis) const {
    if (_sprite.empty()) return {};
    // The sprite's size is only the preferred size: with a minimum of 0 the image may shrink, and
    // with a flexible size of 0 it claims no spare room.
    Engine::TextSize size = App().Video().SpriteSize(_sprite);
    float along = axis == Axis::Horizontal ? size.Width : size.Height;
    return {0.0f, along, 0.0f};
}

float Image::MaterialValue(std::string_view name) const {
    for (const auto& [key, value] : _materialValues)
        if (key == name) return value;
    return 0.0f;
}

// Overwrites an existing name, so each name occurs once and MaterialValue's first match is the
// only one.
Image& Image::SetMaterialValue(std::string_view name, float value) {
    for (auto& [key, stored] : _materialValues)
        if (key == name) {
            stored = value;
            return *this;
        }
    _materialValues.emplace_back(std::string(name), value);
    return *this;
}

}  // namespace Platform::Ui
