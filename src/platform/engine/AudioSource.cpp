/*
 * Keeps the settings and the number of the voice last started, where 0 means none. Setters store a
 * value and pass it on to that voice through Apply, and Play hands the stored settings to the
 * driver with the clip. A voice that ends by itself keeps its number here until Stop, so IsPlaying
 * also asks the driver.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "errors/Error.h"

namespace Platform::Engine {

namespace {
// NaN is tested first because std::clamp would let it through; infinities become the nearer bound.
float Clamped(float value, float low, float high, const char* what) {
    if (std::isnan(value)) throw ArgumentOutOfRangeError(std::string("The ") + what + " must be a number");
    return std::clamp(value, low, high);
}
}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _settings.Volume = Clamped(volume, 0.0f, 1.0f, "volume");
    Apply();
}

void AudioSource::SetPan(float pan) {
    _settings.Pan = Clamped(pan, -1.0f, 1.0f, "pan");
    Apply();
}

void AudioSource::SetLoop(bool loop) {
    _settings.Loop = loop;
    Apply();
}

void AudioSource::Play() {
    if (!_clip) throw InvalidOperationError("The audio source on '" + Owner().Name() + "' has no clip");
    if (!IsActive()) throw InvalidOperationError("The audio source on '" + Owner().Name() + "' is not active");
    // Comes after both checks, so a refused Play leaves the current voice alone.
    Stop();
    _voice = App().Audio().Play(_clip, _settings);
}

void AudioSource::Stop() {
    // The number is cleared before the driver is called, so a repeated Stop does nothing.
    if (AudioVoice voice = std::exchange(_voice, 0)) App().Audio().Stop(voice);
}

bool AudioSource::IsPlaying() const { return _voice != 0 && App().Audio().IsPlaying(_voice); }

void AudioSource::Apply() {
    if (_voice != 0) App().Audio().Change(_voice, _settings);
}

}  // namespace Platform::Engine
