/*
 * Sets an image's alpha each frame from a curve driven by a monotonic clock.
 */
#include "UI/Animations/AlphaAnimation.h"

#include <cmath>
#include <utility>

#include "errors/Error.h"

namespace UI::Animations {

AlphaAnimation::AlphaAnimation(Platform::Ui::Image& image, Platform::Ui::Curve animationCurve,
                               std::shared_ptr<const Platform::IMonotonicClock> clock)
    : _animationCurve(std::move(animationCurve)), _image(&image), _clock(std::move(clock)) {
    if (!_clock) throw Platform::ArgumentNullError("clock");
}

void AlphaAnimation::Update() {
    auto* image = _image.Get();
    // The image is held weakly; once it is destroyed, frames do nothing.
    if (!image) return;
    const double seconds = _clock->Elapsed().TotalSeconds();
    // A reading of 12.75 gives 0.75. The cast below can round a phase just under 1 up to 1.
    const double phase = seconds - std::floor(seconds);  // wrapped into [0, 1)
    image->SetAlpha(_animationCurve.Evaluate(static_cast<float>(phase)));
}

}  // namespace UI::Animations
