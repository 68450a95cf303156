#pragma once

// NumbersEffect: a floating number. Play writes "+<amount>" for a gain and "<amount>" otherwise
// (Formatter, 4 digits), coloured crit / add / remove, and shows it at its owner's origin. Each
// Step moves the text along its curves over normalised time u = t / Duration: x = lerp(XMoveA(u),
// XMoveB(u), blend) * XShift, y = YMove(u) * YShift, and sets the group's alpha to
// Transparency(u); `blend` is the play's own random draw, so numbers played together drift apart.

#include <functional>
#include <string>

#include "BigNumbers/BigDouble.h"
#include "engine/WeakRef.h"
#include "ui/CanvasGroup.h"
#include "ui/Color.h"
#include "ui/Curve.h"
#include "ui/Text.h"
#include "ui/UiBehaviour.h"

namespace UI::Effects {

struct NumbersSettings final {
    Platform::Ui::Color AddColor = Platform::Ui::Color::White();
    Platform::Ui::Color RemoveColor = Platform::Ui::Color::White();
    Platform::Ui::Color CritColor = Platform::Ui::Color::White();
    float Duration = 0.8f;
    float YShift = 500.0f;
    Platform::Ui::Curve YMove = Platform::Ui::Curve::Between(0.0f, 1.0f);
    float XShift = 200.0f;
    Platform::Ui::Curve XMoveA = Platform::Ui::Curve::Between(0.0f, -1.0f);
    Platform::Ui::Curve XMoveB = Platform::Ui::Curve::Between(0.0f, 1.0f);
    Platform::Ui::Curve Transparency = Platform::Ui::Curve::Between(1.0f, 0.0f);
};

class NumbersEffect final : public Platform::Ui::UiBehaviour {
public:
    using DoneCallback = std::function<void(NumbersEffect&)>;

    NumbersEffect(Platform::Ui::Text& text, Platform::Ui::CanvasGroup& canvasGroup, NumbersSettings settings)
        : _text(&text), _canvasGroup(&canvasGroup), _settings(std::move(settings)) {}

    void Play(Scripts::Utils::MathUtils::BigDouble amount, bool isCrit, DoneCallback onDone);
    void Test() { Play(100, false, {}); }

    // Places the text and the alpha for play time t (seconds) and blend in [0, 1].
    void Step(float t, float blend);
    // The done callback of the current play, taken (empty when already taken).
    DoneCallback TakeDone();

    float Duration() const { return _settings.Duration; }
    // Both the text and the group are gone (destroyed with the owner).
    bool IsGone() const { return !_text.Get() && !_canvasGroup.Get(); }
    Platform::Ui::Text* Label() const { return _text.Get(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Text> _text;
    Platform::Engine::WeakRef<Platform::Ui::CanvasGroup> _canvasGroup;
    NumbersSettings _settings;
    DoneCallback _onDone;
};

}  // namespace UI::Effects
