#pragma once

// IAudioDriver: what the application plays sounds with. AudioSource components play their
// clips through it; each Play starts a voice that the source then changes, stops or asks about.
// Voices mix on the driver's side; the frame loop does not call the driver.

#include <cstdint>
#include <memory>

#include "engine/AudioClip.h"

namespace Platform::Engine {

// A playing sound; 0 is none.
using AudioVoice = std::uint64_t;

struct AudioVoiceSettings final {
    float Volume = 1.0f;  // 0 to 1
    float Pan = 0.0f;     // -1 (left) to 1 (right)
    bool Loop = false;
    bool operator==(const AudioVoiceSettings&) const = default;
};

class IAudioDriver {
public:
    virtual ~IAudioDriver() = default;
    // Starts the clip from its beginning; returns its voice (never 0).
    virtual AudioVoice Play(std::shared_ptr<const AudioClip> clip, const AudioVoiceSettings& settings) = 0;
    // Change and Stop ignore a voice that has ended.
    virtual void Change(AudioVoice voice, const AudioVoiceSettings& settings) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    // False once the voice was stopped or its clip (not looping) has played to its end.
    virtual bool IsPlaying(AudioVoice voice) const = 0;
};

}  // namespace Platform::Engine
