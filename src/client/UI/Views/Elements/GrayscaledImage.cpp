/*
 * Keeps the wanted state and writes it to the image's material.
 */
#include "UI/Views/Elements/GrayscaledImage.h"

#include "engine/GameObject.h"

namespace UI::Views::Elements {

void GrayscaledImage::SetGrayscale(bool grayscale) {
    _state = grayscale ? 1 : 0;
    // Written at once, so the change does not wait for the next Update.
    if (Owner().ActiveInHierarchy()) Apply();
}

void GrayscaledImage::Apply() {
    if (auto* image = _targetImage.Get()) image->SetMaterialValue(GrayscaleValue, static_cast<float>(_state));
}

}  // namespace UI::Views::Elements
