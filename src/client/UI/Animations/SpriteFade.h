#pragma once

// SpriteFade: a kingdom item fading in when it is shown. Show sets the renderer's alpha to 0,
// then each frame to the curve at timer / showTime (scaled time), and to 1 once `showTime` has
// passed. A Show while it fades starts it over; shown while inactive, it fades once it is
// active. A show time of 0 or less shows it at once.

#include <utility>

#include "engine/WeakRef.h"
#include "ui/Curve.h"
#include "ui/Graphic.h"
#include "ui/UiBehaviour.h"

namespace UI::Animations {

class SpriteFade final : public Platform::Ui::UiBehaviour {
public:
    SpriteFade(Platform::Ui::Graphic& renderer, Platform::Ui::Curve curve, float showTime = 1.0f)
        : _renderer(&renderer), _curve(std::move(curve)), _showTime(showTime) {}

    void Show();
    bool IsFading() const { return _fading; }

protected:
    void Update() override;

private:
    void SetAlpha(float alpha);

    Platform::Engine::WeakRef<Platform::Ui::Graphic> _renderer;
    Platform::Ui::Curve _curve;
    float _showTime;
    float _timer = 0.0f;
    bool _fading = false;
};

}  // namespace UI::Animations
