/*
 * Scrolls a texture by advancing a wrapped offset each frame and writing it to the image's
 * material; Update stays idle until Start has found an image.
 */
#include "UI/Animations/MaterialScroll.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace UI::Animations {

namespace {

float Wrapped(double offset) { return static_cast<float>(offset - std::floor(offset)); }

}  // namespace

void MaterialScroll::Start() {
    if (!_renderer.Get()) _renderer = Owner().GetComponent<Platform::Ui::Image>();
    auto* image = _renderer.Get();
    if (!image) return;
    // Scrolling continues from the material's own offset, without a jump.
    _offset = {image->MaterialValue(OffsetXValue), image->MaterialValue(OffsetYValue)};
    _running = true;
}

void MaterialScroll::Update() {
    auto* image = _renderer.Get();
    if (!_running || !image) return;
    const double delta = Platform::Engine::Time::DeltaTime();
    _offset = {Wrapped(_offset.X + _offsetSpeed.X * delta), Wrapped(_offset.Y + _offsetSpeed.Y * delta)};
    image->SetMaterialValue(OffsetXValue, _offset.X);
    image->SetMaterialValue(OffsetYValue, _offset.Y);
}

}  // namespace UI::Animations
