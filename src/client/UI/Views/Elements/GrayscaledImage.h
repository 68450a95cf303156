#pragma once

// GrayscaledImage: draws its image in grayscale or in colour through the image's material value
// "_Grayscale" (1 or 0). A state set while the object is inactive is applied when it is enabled;
// while active the state is written every frame, so an animation cannot leave the value behind.

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/Image.h"

namespace UI::Views::Elements {

class GrayscaledImage final : public Platform::Engine::Component {
public:
    static constexpr const char* GrayscaleValue = "_Grayscale";

    explicit GrayscaledImage(Platform::Ui::Image& targetImage) : _targetImage(&targetImage) {}

    void SetGrayscale(bool grayscale);
    bool IsGrayscale() const { return _state == 1; }

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();

    Platform::Engine::WeakRef<Platform::Ui::Image> _targetImage;
    int _state = 0;
};

}  // namespace UI::Views::Elements
