/*
 * Keeps a list of voices by id and adds them into a buffer the caller supplies. A voice lives from
 * Play until Stop, or until the Mix call in which it runs out. Nothing here locks, so calls from
 * different threads must be serialised by the caller.
 */
#include "AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "errors/Error.h"

namespace RenderSdl {

using Platform::Engine::AudioClip;
using Platform::Engine::AudioVoice;
using Platform::Engine::AudioVoiceSettings;

AudioMixer::AudioMixer(int outputRate) : _rate(outputRate) {
    if (outputRate <= 0) throw Platform::ArgumentOutOfRangeError("The mixer's output rate must be positive");
}

AudioVoice AudioMixer::Play(std::shared_ptr<const AudioClip> clip, const AudioVoiceSettings& settings) {
    if (!clip) throw Platform::ArgumentNullError("clip");
    // Ids count up from 1 and are not handed out again when a voice ends, so an old id does not
    // reach a newer voice.
    _voices.push_back({++_lastId, std::move(clip), settings});
    return _lastId;
}

// The pointer is good only until the list next changes, since adding or erasing can move the
// voices.
AudioMixer::Voice* AudioMixer::Find(AudioVoice voice) {
    auto found = std::find_if(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.Id == voice; });
    return found == _voices.end() ? nullptr : &*found;
}

void AudioMixer::Change(AudioVoice voice, const AudioVoiceSettings& settings) {
    if (Voice* found = Find(voice)) found->Settings = settings;
}

void AudioMixer::Stop(AudioVoice voice) {
    std::erase_if(_voices, [voice](const Voice& v) { return v.Id == voice; });
}

bool AudioMixer::IsPlaying(AudioVoice voice) const {
    return std::any_of(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.Id == voice; });
}

// NaN needs its own test because clamp would return it unchanged.
void AudioMixer::SetMasterVolume(float volume) { _master = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    float gain = _muted ? 0.0f : _master;
    for (Voice& voice : _voices) MixVoice(voice, out, gain);
    // Clamps only the finished sum: 0.8 + 0.8 - 0.7 gives 0.9, where clamping after each voice
    // would give 0.3.
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
    // Waits until the loop is over, as erasing inside it would invalidate the iteration.
    std::erase_if(_voices, [](const Voice& v) { return v.Ended; });
}

void AudioMixer::MixVoice(Voice& voice, std::span<float> out, float gain) const {
    const AudioClip& clip = *voice.Clip;
    const std::vector<float>& samples = clip.Samples();
    std::size_t frames = clip.FrameCount();
    if (frames == 0) {
        voice.Ended = true;  // nothing to play, looping or not
        return;
    }
    bool stereo = clip.Channels() == 2;
    float volume = voice.Settings.Volume * gain;
    float pan = std::clamp(voice.Settings.Pan, -1.0f, 1.0f);
    // Panning only lowers the far side: a pan of 0.5 gives left 0.5 and right 1 times the volume,
    // and the centre leaves both at full volume.
    float left = volume * std::min(1.0f, 1.0f - pan), right = volume * std::min(1.0f, 1.0f + pan);
    // Clip frames per output frame: a 22050 Hz clip at a 44100 Hz output moves 0.5 each time.
    double step = static_cast<double>(clip.SampleRate()) / _rate;
    double length = static_cast<double>(frames);
    double position = voice.Position;
    auto sample = [&](std::size_t frame, int channel) { return samples[frame * static_cast<std::size_t>(clip.Channels()) + static_cast<std::size_t>(channel)]; };
    // Stops before an unpaired last sample, which keeps the zero from Mix.
    for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
        if (position >= length) {
            if (!voice.Settings.Loop) {
                voice.Ended = true;
                break;
            }
            // Keeps the fraction, so the loop stays in time: 100.5 in a clip of 100 frames
            // continues at 0.5. It also copes with a step longer than the clip.
            position = std::fmod(position, length);
        }
        auto frame = static_cast<std::size_t>(position);
        float t = static_cast<float>(position - static_cast<double>(frame));
        // The next frame for interpolation: the first again in a loop, the last at the end.
        std::size_t next = frame + 1 < frames ? frame + 1 : (voice.Settings.Loop ? 0 : frame);
        // At position 2.25 this takes 0.75 of frame 2 and 0.25 of frame 3.
        float l = sample(frame, 0) + (sample(next, 0) - sample(frame, 0)) * t;
        float r = stereo ? sample(frame, 1) + (sample(next, 1) - sample(frame, 1)) * t : l;
        out[i] += l * left;
        out[i + 1] += r * right;
        position += step;
    }
    // Catches a clip that runs out exactly as the buffer fills, when the loop leaves before its
    // own test; the voice is then removed in this Mix and not the next.
    if (!voice.Ended && !voice.Settings.Loop && position >= length) voice.Ended = true;
    voice.Position = position;
}

}  // namespace RenderSdl
