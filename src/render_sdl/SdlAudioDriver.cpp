/*
 * Forwards voice calls to the mixer and, in Pump, has it produce interleaved stereo floats for
 * SDL's queue. Whether a device is open decides only how many frames Pump asks for: what the queue
 * lacks, or what the elapsed time amounts to. A _device of 0 stands for silence throughout, so
 * Pump must still be called then.
 */
#include "SdlAudioDriver.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "log/EngineLog.h"

namespace RenderSdl {

using Platform::Engine::AudioVoice;

SdlAudioDriver::SdlAudioDriver(bool openDevice) {
    if (!openDevice || SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = Rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    // Allowing no changes (the last 0) keeps the queue in the requested format, which the byte
    // arithmetic below relies on.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);  // SDL converts to what the device takes
    if (_device == 0) {
        std::string line = "No sound device: ";
        line += SDL_GetError();
        Platform::EngineLog::Warning(line);
        return;
    }
    // SDL opens devices paused; nothing would play without this.
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudioDriver::~SdlAudioDriver() {
    if (_device != 0) SDL_CloseAudioDevice(_device);
}

AudioVoice SdlAudioDriver::Play(std::shared_ptr<const Platform::Engine::AudioClip> clip,
                                const Platform::Engine::AudioVoiceSettings& settings) {
    return _mixer.Play(std::move(clip), settings);
}

void SdlAudioDriver::Change(AudioVoice voice, const Platform::Engine::AudioVoiceSettings& settings) { _mixer.Change(voice, settings); }

void SdlAudioDriver::Stop(AudioVoice voice) { _mixer.Stop(voice); }

bool SdlAudioDriver::IsPlaying(AudioVoice voice) const { return _mixer.IsPlaying(voice); }

double SdlAudioDriver::QueuedSeconds() const {
    if (_device == 0) return 0.0;
    // Eight bytes make one stereo frame: 23,040 bytes are 2,880 frames, or 0.06 s.
    return static_cast<double>(SDL_GetQueuedAudioSize(_device)) / (2 * sizeof(float)) / Rate;
}

void SdlAudioDriver::Pump(double elapsedSeconds) {
    std::size_t frames = 0;
    if (_device != 0) {
        // The target is 0.06 * 48000 = 2,880 frames; with 2,000 still queued, 880 are mixed.
        std::size_t queued = SDL_GetQueuedAudioSize(_device) / (2 * sizeof(float));
        auto wanted = static_cast<std::size_t>(QueueSeconds * Rate);
        frames = queued < wanted ? wanted - queued : 0;
    } else {
        // The fraction is carried over: 10.1 ms is 484.8 frames, so 484 are mixed and 0.8 waits
        // for the next call. Negative time counts as zero.
        _owed += std::max(0.0, elapsedSeconds) * Rate;
        frames = static_cast<std::size_t>(_owed);
        _owed -= static_cast<double>(frames);
    }
    if (frames == 0) return;
    _buffer.resize(frames * 2);
    _mixer.Mix(_buffer);
    if (_device != 0) SDL_QueueAudio(_device, _buffer.data(), static_cast<Uint32>(_buffer.size() * sizeof(float)));
}

}  // namespace RenderSdl
