/*
 * Pulls one colour or sprite from the palette on enable, where OnEnable stops whatever
 * ApplyPalette throws; Process restyles a given image from its entry's own values instead.
 */
#include "VisualHelper/EventUiReplacer.h"

#include "engine/GameObject.h"
#include "errors/Error.h"

namespace VisualHelper {

void EventUiReplacer::OnEnable() {
    try {
        ApplyPalette();
    } catch (...) {
        // Dropped on purpose: see the header.
    }
}

void EventUiReplacer::ApplyPalette() {
    // Checked before anything is written, so without a palette the image and text keep their look.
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

void EventUiReplacer::Replace::Process(Platform::Ui::Image* image) const {
    if (image == nullptr) return;
    if (UseColor) image->SetColor(Color);
    if (UseSprite) image->SetSprite(Sprite);
    // Hide only skips the activation; an active image stays active.
    if (!Hide) image->Owner().SetActive(true);
}

}  // namespace VisualHelper
