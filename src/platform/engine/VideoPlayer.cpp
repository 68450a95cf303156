/*
 * Simulates playback by adding real frame time to a tick count and comparing it with the clip's
 * length.
 */
#include "engine/VideoPlayer.h"

#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Platform::Engine {

void VideoPlayer::SetClip(std::optional<VideoClip> clip) {
    _clip = std::move(clip);
    _prepared = false;
    _playing = false;
    _ticks = 0;
}

void VideoPlayer::Play() {
    if (!_clip) return;
    _prepared = true;
    _playing = true;
}

void VideoPlayer::Stop() {
    _playing = false;
    _ticks = 0;
}

void VideoPlayer::Update() {
    if (!_playing || !_clip) return;
    // Counted in whole ticks, so that frames add up to a clip's length exactly.
    _ticks += std::llround(Time::UnscaledDeltaTime() * TicksPerSecond);
    const std::int64_t length = std::llround(_clip->Length * TicksPerSecond);
    if (_ticks < length) return;
    if (!_looping) {
        _playing = false;
        _ticks = length;
    } else {
        // Keeps the overshoot: a 1 s clip at 25,000,000 ticks continues from 5,000,000, with one
        // event for both loops. Zero length avoids the modulo.
        _ticks = length > 0 ? _ticks % length : 0;
    }
    // Raised last, so a handler that calls Play, Stop or SetClip has the final word on the state.
    _loopPointReached.RaiseFrom(Owner().Name(), *this);
}

}  // namespace Platform::Engine
