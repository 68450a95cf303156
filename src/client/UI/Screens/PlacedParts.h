#pragma once

// Small template builders the screens share: Placed adds a child pinned at an anchor with a
// position and size; Picture adds a pinned image that keeps its aspect and takes no taps.

#include <string>

#include "ui/Builders.h"
#include "ui/Image.h"

namespace UI::Screens {

inline Platform::Ui::RectTransform& Placed(const char* name, Platform::Ui::RectTransform& parent, Platform::Ui::Vector2 anchor,
                                           Platform::Ui::Vector2 position, Platform::Ui::Vector2 size) {
    return Platform::Ui::Child(name, parent).Pin(anchor, position, size);
}

inline Platform::Ui::Image& Picture(const char* name, Platform::Ui::RectTransform& parent, Platform::Ui::Vector2 anchor,
                                    Platform::Ui::Vector2 position, Platform::Ui::Vector2 size, const char* sprite = "") {
    auto& image = Placed(name, parent, anchor, position, size).Add<Platform::Ui::Image>(std::string(sprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace UI::Screens
