#pragma once

// AlphaAnimation: a glow that pulses once a second of real time. Every frame the image's alpha is
// the curve at the fractional part of the clock's reading (so the pulse ignores the game's time
// scale); the colour channels stay as they are.

#include <memory>

#include "engine/WeakRef.h"
#include "time/IMonotonicClock.h"
#include "ui/Curve.h"
#include "ui/Image.h"
#include "ui/UiBehaviour.h"

namespace UI::Animations {

class AlphaAnimation final : public Platform::Ui::UiBehaviour {
public:
    // Throws ArgumentNullError for an empty clock.
    AlphaAnimation(Platform::Ui::Image& image, Platform::Ui::Curve animationCurve,
                   std::shared_ptr<const Platform::IMonotonicClock> clock);

protected:
    void Update() override;

private:
    Platform::Ui::Curve _animationCurve;
    Platform::Engine::WeakRef<Platform::Ui::Image> _image;
    std::shared_ptr<const Platform::IMonotonicClock> _clock;
};

}  // namespace UI::Animations
