#pragma once

// AudioSource: a component that plays one clip through the application's audio driver, with
// its own volume, pan and loop flag. Changing them while the clip plays changes the playing
// voice. The clip stops when the source's object is deactivated or destroyed (OnDisable) and
// when another clip is set.
//
//     auto& music = GameObject::Create("Music").AddComponent<AudioSource>();
//     music.SetClip(theme);
//     music.SetLoop(true);
//     music.Play();

#include <memory>

#include "engine/Component.h"
#include "engine/IAudioDriver.h"

namespace Platform::Engine {

class AudioSource final : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip);

    float Volume() const { return _settings.Volume; }
    // Clamped to [0, 1]; NaN is an ArgumentOutOfRangeError.
    void SetVolume(float volume);
    float Pan() const { return _settings.Pan; }
    // Clamped to [-1, 1]; NaN is an ArgumentOutOfRangeError.
    void SetPan(float pan);
    bool Loop() const { return _settings.Loop; }
    void SetLoop(bool loop);

    // Plays the clip from its beginning, restarting it when it plays already. Throws
    // InvalidOperationError without a clip or while the source is not active.
    void Play();
    void Stop();
    // False once stopped or, unless looping, once the clip has played to its end.
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    void Apply();

    std::shared_ptr<const AudioClip> _clip;
    AudioVoiceSettings _settings;
    AudioVoice _voice = 0;
};

}  // namespace Platform::Engine
