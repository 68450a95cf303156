#pragma once

// AudioMixer: the voices of the audio driver mixed into one stereo stream of float samples. Each
// voice plays a clip from its start at the output's rate (a clip at another rate is resampled
// linearly), with its own volume, pan (a mono clip is placed between the channels, a stereo one
// is balanced: the far channel fades) and loop flag; a clip that does not loop ends after its
// last frame. The master volume multiplies every voice; mute silences the output while the voices
// play on (a muted music loop keeps its place). The sum is clamped to [-1, 1]. The mixer knows no
// device: the audio driver hands it the buffers to fill, and tests read them.

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/IAudioDriver.h"

namespace RenderSdl {

class AudioMixer final {
public:
    // Throws ArgumentOutOfRangeError unless the rate is positive.
    explicit AudioMixer(int outputRate);

    int OutputRate() const { return _rate; }

    // Throws ArgumentNullError without a clip.
    Platform::Engine::AudioVoice Play(std::shared_ptr<const Platform::Engine::AudioClip> clip,
                                      const Platform::Engine::AudioVoiceSettings& settings);
    // Change and Stop ignore a voice that has ended.
    void Change(Platform::Engine::AudioVoice voice, const Platform::Engine::AudioVoiceSettings& settings);
    void Stop(Platform::Engine::AudioVoice voice);
    bool IsPlaying(Platform::Engine::AudioVoice voice) const;
    std::size_t VoiceCount() const { return _voices.size(); }

    float MasterVolume() const { return _master; }
    // Clamped to [0, 1]; NaN is 0.
    void SetMasterVolume(float volume);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }

    // Writes out.size() / 2 stereo frames (left, right, ...) and moves every voice on by as many.
    void Mix(std::span<float> out);

private:
    struct Voice {
        Platform::Engine::AudioVoice Id;
        std::shared_ptr<const Platform::Engine::AudioClip> Clip;
        Platform::Engine::AudioVoiceSettings Settings;
        double Position = 0.0;  // in frames of the clip
        bool Ended = false;
    };
    Voice* Find(Platform::Engine::AudioVoice voice);
    void MixVoice(Voice& voice, std::span<float> out, float gain) const;

    int _rate;
    float _master = 1.0f;
    bool _muted = false;
    std::vector<Voice> _voices;
    Platform::Engine::AudioVoice _lastId = 0;
};

}  // namespace RenderSdl
