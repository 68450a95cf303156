/*
 * Computes each easing curve from a closed formula in t. Evaluate settles the two ends before
 * choosing a formula, so the formulas need to be right only between them. InOut curves are two
 * halves that meet at 0.5, and the three bounce curves are all built from OutBounce.
 */
#include "ui/Ease.h"

#include <algorithm>
#include <cmath>

namespace Platform::Ui {

namespace {

constexpr float Pi = 3.14159265358979323846f;
// Lets InBack and OutBack pass the range by about 0.1.
constexpr float BackOvershoot = 1.70158f;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float OutPower(float t, int power) { return 1.0f - std::pow(1.0f - t, static_cast<float>(power)); }
// The factor makes the first half end at 0.5: for power 3, 4 * 0.125 = 0.5, where the second half
// starts with 1 - 1 / 2.
float InOutPower(float t, int power) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power))
                    : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(power)) / 2.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    // Some formulas miss the ends: OutExpo at 1 would give 1 - 2^-10, about 0.999.
    if (t == 0.0f || t == 1.0f) return t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
        case Ease::OutSine: return std::sin(t * Pi / 2.0f);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        // Goes below 0 on the way: t = 0.5 gives about 0.338 - 0.425 = -0.088.
        case Ease::InBack: return (BackOvershoot + 1.0f) * t * t * t - BackOvershoot * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (BackOvershoot + 1.0f) * u * u * u + BackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            // Each half has half the height, so the overshoot is enlarged to keep passing the
            // range by about 0.1.
            constexpr float c = BackOvershoot * 1.525f;
            return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                            : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            // A sine with a period of 0.3 in t, under an envelope that grows to 1 at the end.
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * Pi / 3.0f));
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * Pi / 3.0f)) + 1.0f;
        case Ease::InOutElastic: {
            // At t = 0.5 the sine is -1 and the power 1, so both halves give 0.5.
            constexpr float c = 2.0f * Pi / 4.5f;
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f + 1.0f;
        }
        // OutBounce mirrored in both time and value.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enumeration, which is treated as linear.
    return t;
}

}  // namespace Platform::Ui
