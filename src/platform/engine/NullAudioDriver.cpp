/*
 * Plays nothing and only keeps a list of the voices that count as playing. Passing time does not
 * end a voice: it stays until Stop removes it or FinishClips drops it for not looping.
 */
#include "engine/NullAudioDriver.h"

#include <algorithm>
#include <utility>

#include "errors/Error.h"

namespace Platform::Engine {

AudioVoice NullAudioDriver::Play(std::shared_ptr<const AudioClip> clip, const AudioVoiceSettings& settings) {
    if (!clip) throw ArgumentNullError("clip");
    // The id is raised before use, so a voice that has ended does not share its id with a later
    // one.
    _playing.push_back({++_lastId, std::move(clip), settings});
    return _lastId;
}

void NullAudioDriver::Change(AudioVoice voice, const AudioVoiceSettings& settings) {
    if (std::size_t index = IndexOf(voice); index < _playing.size()) _playing[index].Settings = settings;
}

void NullAudioDriver::Stop(AudioVoice voice) {
    if (std::size_t index = IndexOf(voice); index < _playing.size())
        _playing.erase(_playing.begin() + static_cast<std::ptrdiff_t>(index));
}

bool NullAudioDriver::IsPlaying(AudioVoice voice) const { return IndexOf(voice) < _playing.size(); }

void NullAudioDriver::FinishClips() {
    std::erase_if(_playing, [](const Voice& voice) { return !voice.Settings.Loop; });
}

// Gives the list's size when no voice matches, which the callers take as ended.
std::size_t NullAudioDriver::IndexOf(AudioVoice voice) const {
    auto found = std::find_if(_playing.begin(), _playing.end(), [voice](const Voice& playing) { return playing.Id == voice; });
    return static_cast<std::size_t>(found - _playing.begin());
}

}  // namespace Platform::Engine
