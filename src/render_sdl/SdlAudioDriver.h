#pragma once

// SdlAudioDriver: the audio driver of the windowed game: the mixer's stream queued to SDL's
// audio device (48 kHz stereo float) from the main thread, so that no code of ours runs on SDL's
// audio thread. Pump, once a frame (the host hooks it into the polling phase), tops the device's
// queue up to QueueSeconds ahead; a longer frame than that is heard as a short gap. Without a
// sound device the mixer runs on the frame's time into nothing, so that voices still end when
// their clips would have.

#include <cstdint>
#include <vector>

#include "AudioMixer.h"
#include "engine/IAudioDriver.h"

namespace RenderSdl {

class SdlAudioDriver final : public Platform::Engine::IAudioDriver {
public:
    static constexpr int Rate = 48000;
    static constexpr double QueueSeconds = 0.06;

    // Opens the default device when `openDevice` (and SDL's audio started); silent otherwise.
    explicit SdlAudioDriver(bool openDevice = true);
    ~SdlAudioDriver() override;
    SdlAudioDriver(const SdlAudioDriver&) = delete;
    SdlAudioDriver& operator=(const SdlAudioDriver&) = delete;

    Platform::Engine::AudioVoice Play(std::shared_ptr<const Platform::Engine::AudioClip> clip,
                                      const Platform::Engine::AudioVoiceSettings& settings) override;
    void Change(Platform::Engine::AudioVoice voice, const Platform::Engine::AudioVoiceSettings& settings) override;
    void Stop(Platform::Engine::AudioVoice voice) override;
    bool IsPlaying(Platform::Engine::AudioVoice voice) const override;

    AudioMixer& Mixer() { return _mixer; }
    bool HasDevice() const { return _device != 0; }
    // The sound queued to the device and not yet played (0 without a device).
    double QueuedSeconds() const;

    // Mixes what the device will need next; `elapsedSeconds` is the frame's real time (used when
    // there is no device).
    void Pump(double elapsedSeconds);

private:
    AudioMixer _mixer{Rate};
    std::uint32_t _device = 0;
    std::vector<float> _buffer;
    double _owed = 0.0;  // frames of time not yet mixed without a device
};

}  // namespace RenderSdl
