#pragma once

// PictureProbe: reading a screenshot by the nodes drawn in it: a node's rectangle in picture
// pixels (y down), its light pixels (drawn text) and the pixel at its centre.

#include <algorithm>
#include <cstdint>

#include "support/Screenshot.h"
#include "ui/Geometry.h"
#include "ui/RectTransform.h"

namespace App::Testing {

inline Platform::Ui::Rect PictureRect(const Platform::Ui::RectTransform& node) {
    const auto world = node.WorldRect();
    return {world.X, Screenshot::Height - world.Y - world.Height, world.Width, world.Height};
}

// Pixels near white inside the node's rectangle (the part of it inside the picture).
inline int LightPixels(const Picture& picture, const Platform::Ui::RectTransform& node) {
    const auto rect = PictureRect(node);
    int light = 0;
    const int top = std::max(0, static_cast<int>(rect.Y)), bottom = std::min(picture.Height(), static_cast<int>(rect.Y + rect.Height));
    const int left = std::max(0, static_cast<int>(rect.X)), right = std::min(picture.Width(), static_cast<int>(rect.X + rect.Width));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (const auto p = picture.At(x, y); (p & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) > 0xC0 && ((p >> 16) & 0xFF) > 0xC0)
                ++light;
    return light;
}

// The pixel `dx` right of the node's left edge, halfway down.
inline std::uint32_t Centre(const Picture& picture, const Platform::Ui::RectTransform& node, float dx = 0.0f) {
    const auto rect = PictureRect(node);
    return picture.At(static_cast<int>(rect.X + dx), static_cast<int>(rect.Y + rect.Height / 2));
}

}  // namespace App::Testing
