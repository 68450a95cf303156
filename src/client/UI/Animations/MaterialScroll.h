#pragma once

// MaterialScroll: a texture that slides (water, clouds). When it starts it takes its image (the
// one given, else the image of its own object; without one it does nothing) and its texture
// offset, the material values "_MainTexOffsetX" and "_MainTexOffsetY"; every frame the offset
// grows by `offsetSpeed` texture units a second of scaled time. An image's material values are
// its own, so no other image scrolls with it. The offset is kept within [0, 1): a repeating
// texture looks the same, and hours of scrolling keep its precision.

#include "engine/WeakRef.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/UiBehaviour.h"

namespace UI::Animations {

class MaterialScroll final : public Platform::Ui::UiBehaviour {
public:
    static constexpr const char* OffsetXValue = "_MainTexOffsetX";
    static constexpr const char* OffsetYValue = "_MainTexOffsetY";

    explicit MaterialScroll(Platform::Ui::Vector2 offsetSpeed, Platform::Ui::Image* renderer = nullptr)
        : _renderer(renderer), _offsetSpeed(offsetSpeed) {}

protected:
    void Start() override;
    void Update() override;

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _renderer;
    Platform::Ui::Vector2 _offsetSpeed;
    Platform::Ui::Vector2 _offset;
    bool _running = false;
};

}  // namespace UI::Animations
