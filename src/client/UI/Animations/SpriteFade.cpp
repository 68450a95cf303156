/*
 * Fades a graphic in: Show resets the timer and Update drives the alpha.
 */
#include "UI/Animations/SpriteFade.h"

#include "engine/Time.h"

namespace UI::Animations {

void SpriteFade::Show() {
    _timer = 0.0f;
    // With a show time of 0 Update returns early, so it never divides by zero.
    _fading = _showTime > 0.0f;
    SetAlpha(_fading ? 0.0f : 1.0f);
}

void SpriteFade::Update() {
    if (!_fading) return;
    _timer += static_cast<float>(Platform::Engine::Time::DeltaTime());
    if (_timer < _showTime) {
        SetAlpha(_curve.Evaluate(_timer / _showTime));
        return;
    }
    _fading = false;
    // Ends fully opaque whatever the curve's last value.
    SetAlpha(1.0f);
}

void SpriteFade::SetAlpha(float alpha) {
    if (auto* renderer = _renderer.Get()) renderer->SetAlpha(alpha);
}

}  // namespace UI::Animations
