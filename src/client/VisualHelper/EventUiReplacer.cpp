#include "VisualHelper/EventUiReplacer.h"

#include "errors/Error.h"

namespace VisualHelper {

void EventUiReplacer::OnEnable() {
    try {
        Replace();
    } catch (...) {
        // Dropped on purpose: see the header.
    }
}

void EventUiReplacer::Replace() {
    if (!_visualHelper) throw Platform::NullReferenceError("No palette");
    switch (_mode) {
        case Mode::Color: {
            const auto color = _visualHelper->GetColor(_id);
            if (auto* image = _image.Get()) image->SetColor(color);
            if (auto* text = _text.Get()) text->SetColor(color);
            return;
        }
        case Mode::Sprite:
            if (auto* image = _image.Get()) image->SetSprite(_visualHelper->GetSprite(_id).value_or(std::string()));
            return;
    }
    throw Platform::ArgumentOutOfRangeError("mode");
}

}  // namespace VisualHelper
