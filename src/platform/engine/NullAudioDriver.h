#pragma once

// The audio driver of headless runs and tests: plays nothing and records what it was asked.
// A voice plays until it is stopped, or until the test says that the clips have played to
// their end (FinishClips).

#include <cstddef>
#include <vector>

#include "engine/IAudioDriver.h"

namespace Platform::Engine {

class NullAudioDriver final : public IAudioDriver {
public:
    struct Voice {
        AudioVoice Id;
        std::shared_ptr<const AudioClip> Clip;
        AudioVoiceSettings Settings;
    };

    AudioVoice Play(std::shared_ptr<const AudioClip> clip, const AudioVoiceSettings& settings) override;
    void Change(AudioVoice voice, const AudioVoiceSettings& settings) override;
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;

    // The voices playing now, oldest first.
    const std::vector<Voice>& Playing() const { return _playing; }
    // Voices started so far.
    std::size_t StartedCount() const { return static_cast<std::size_t>(_lastId); }
    // Ends every voice that does not loop, as if its clip had played to the end.
    void FinishClips();

private:
    // Its position in Playing(), or Playing().size() when it does not play.
    std::size_t IndexOf(AudioVoice voice) const;

    std::vector<Voice> _playing;
    AudioVoice _lastId = 0;
};

}  // namespace Platform::Engine
