/*
 * Plays one burst and reports its end. Play stores the callback and Finish uses it up, whichever
 * of the timer and OnDisable comes first.
 */
#include "UI/Effects/ShieldEffect.h"

#include <utility>

#include "engine/GameObject.h"
#include "errors/Error.h"

namespace UI::Effects {

void ShieldEffect::CheckType(ShieldEffectType type) {
    const int value = static_cast<int>(type);
    // Relies on Science being the last value of an enumeration without gaps.
    if (value < 0 || value > static_cast<int>(ShieldEffectType::Science)) throw Platform::ArgumentOutOfRangeError("type");
}

void ShieldEffect::Play(ShieldEffectType type, DoneCallback onDone) {
    CheckType(type);
    auto* particles = _particleSystem.Get();
    if (particles && type != ShieldEffectType::Science) {
        Platform::Ui::ParticleSettings settings = particles->Settings();
        settings.StartColor = type == ShieldEffectType::Add      ? _settings.AddColor
                              : type == ShieldEffectType::Remove ? _settings.RemoveColor
                                                                 : _settings.CritColor;
        particles->SetSettings(std::move(settings));
    }
    ++_playCount;
    _onDone = std::move(onDone);
    Owner().SetActive(true);
    if (particles) particles->Emit(_settings.Burst);
}

void ShieldEffect::Finish() {
    if (!_onDone) return;
    // Emptied before the call, because the callback may hide this object and so re-enter Finish,
    // which then finds nothing to run.
    auto onDone = std::exchange(_onDone, nullptr);
    onDone(*this);
}

}  // namespace UI::Effects
