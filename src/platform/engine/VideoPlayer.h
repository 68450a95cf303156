#pragma once

// VideoPlayer: a stand-in for a video player drawing into a render texture. A clip is a name and
// a length in seconds; nothing is decoded or drawn. While playing, the clip's time runs on with
// the frames' real time; when it reaches the clip's length the player raises LoopPointReached
// (once per frame at most) and then either starts the clip again (looping) or stops. Prepare
// makes the clip ready at once. A clip of no length reaches its loop point in the first frame it
// plays.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "rx/Event.h"

namespace Platform::Engine {

struct VideoClip final {
    std::string Name;
    double Length = 0.0;
    bool operator==(const VideoClip&) const = default;
};

// What a player draws into (a stand-in: only its name).
struct RenderTexture final {
    std::string Name;
};

class VideoPlayer final : public Component {
public:
    void SetClip(std::optional<VideoClip> clip);
    const std::optional<VideoClip>& Clip() const { return _clip; }
    void SetLooping(bool looping) { _looping = looping; }
    bool IsLooping() const { return _looping; }
    void SetTargetTexture(RenderTexture* texture) { _target = texture; }
    RenderTexture* TargetTexture() const { return _target; }

    void Prepare() { _prepared = _clip.has_value(); }
    bool IsPrepared() const { return _prepared; }
    // Plays from where it stands (the start after Stop or SetClip); no clip: nothing.
    void Play();
    // Stops and goes back to the start.
    void Stop();
    bool IsPlaying() const { return _playing; }
    double Time() const { return static_cast<double>(_ticks) / TicksPerSecond; }

    Rx::Event<VideoPlayer&>& LoopPointReached() { return _loopPointReached; }

protected:
    void Update() override;

private:
    std::optional<VideoClip> _clip;
    bool _looping = false;
    bool _prepared = false;
    bool _playing = false;
    static constexpr double TicksPerSecond = 1e7;
    std::int64_t _ticks = 0;
    RenderTexture* _target = nullptr;
    Rx::Event<VideoPlayer&> _loopPointReached{"LoopPointReached"};
};

}  // namespace Platform::Engine
