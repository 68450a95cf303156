/*
 * Shows an amount as a moving, fading label. Play sets the start state, Step is driven from
 * outside with the elapsed time, and TakeDone gives up the callback that ends the play.
 */
#include "UI/Effects/NumbersEffect.h"

#include <utility>

#include "UI/Text/Formatter.h"
#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace UI::Effects {

void NumbersEffect::Play(Scripts::Utils::MathUtils::BigDouble amount, bool isCrit, DoneCallback onDone) {
    _onDone = std::move(onDone);
    // Zero is not a gain: it gets no plus sign and the remove colour, and isCrit is then ignored.
    const bool gain = amount > Scripts::Utils::MathUtils::BigDouble(0);
    if (auto* text = _text.Get()) {
        const std::string digits = UI::Text::Formatter::Format(amount, 4);
        text->SetString(gain ? "+" + digits : digits);
        text->SetColor(gain ? (isCrit ? _settings.CritColor : _settings.AddColor) : _settings.RemoveColor);
        text->Node().SetLocalPosition({0.0f, 0.0f});
    }
    Node().SetLocalPosition({0.0f, 0.0f});
    Owner().SetActive(true);
}

void NumbersEffect::Step(float t, float blend) {
    // A duration of zero or less goes straight to the end of the curves instead of dividing by it.
    const float u = _settings.Duration > 0.0f ? t / _settings.Duration : 1.0f;
    if (auto* text = _text.Get()) {
        const float a = _settings.XMoveA.Evaluate(u);
        const float b = _settings.XMoveB.Evaluate(u);
        // With the default settings at u = 1, a is -1 and b is 1, so a blend of 0.75 gives x = 0.5
        // * 200 = 100.
        text->Node().SetLocalPosition({(a + (b - a) * blend) * _settings.XShift, _settings.YMove.Evaluate(u) * _settings.YShift});
    }
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(_settings.Transparency.Evaluate(u));
}

NumbersEffect::DoneCallback NumbersEffect::TakeDone() { return std::exchange(_onDone, nullptr); }

}  // namespace UI::Effects
