#pragma once

// ShieldEffect: a coloured particle burst. Play colours the emitter's start colour by the type
// (Science keeps the emitter's own colour), activates the object and emits one burst. The pool
// times it (`Duration`, scaled seconds) and calls Finish; disabling it earlier (its owner hidden)
// finishes it at once. Either way the done callback runs once.

#include <functional>

#include "UI/Effects/ShieldEffectType.h"
#include "engine/WeakRef.h"
#include "ui/Color.h"
#include "ui/ParticleEmitter.h"
#include "ui/UiBehaviour.h"

namespace UI::Effects {

struct ShieldSettings final {
    float Duration = 1.0f;
    Platform::Ui::Color AddColor = Platform::Ui::Color::White();
    Platform::Ui::Color RemoveColor = Platform::Ui::Color::White();
    Platform::Ui::Color CritColor = Platform::Ui::Color::White();
    int Burst = 24;  // particles of one burst
};

class ShieldEffect final : public Platform::Ui::UiBehaviour {
public:
    using DoneCallback = std::function<void(ShieldEffect&)>;

    ShieldEffect(Platform::Ui::ParticleEmitter& particleSystem, ShieldSettings settings)
        : _particleSystem(&particleSystem), _settings(settings) {}

    // Throws ArgumentOutOfRangeError ("type") for a value outside the enumeration.
    void Play(ShieldEffectType type, DoneCallback onDone);
    // Runs a pending done callback once.
    void Finish();

    float Duration() const { return _settings.Duration; }
    // Counts plays, so that a timer of an earlier play ignores a later one.
    unsigned PlayCount() const { return _playCount; }

    static void CheckType(ShieldEffectType type);

protected:
    void OnDisable() override { Finish(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::ParticleEmitter> _particleSystem;
    ShieldSettings _settings;
    DoneCallback _onDone;
    unsigned _playCount = 0;
};

}  // namespace UI::Effects
