#pragma once

// Time: the frame clock of the running application, readable from components and routines.
// Every value is updated once, at the start of each frame: DeltaTime() is the frame's unscaled
// length times the time scale in effect when the frame began; a new time scale applies from the
// next frame. Before the first frame every value is 0 (the time scale 1). The clocks run on
// whole ticks of 100 ns (see TimeState.h): these are their readings in seconds.

#include <cstdint>

namespace Platform::Engine {

class Time final {
public:
    Time() = delete;

    static double DeltaTime();           // scaled seconds of this frame
    static double UnscaledDeltaTime();   // real seconds of this frame
    static double TimeScale();
    // Throws ArgumentOutOfRangeError for a negative or non-finite scale. 0 pauses scaled time.
    static void SetTimeScale(double scale);
    static double TimeSinceStart();      // scaled seconds up to this frame
    static double RealTimeSinceStart();  // real seconds up to this frame
    static std::int64_t FrameCount();    // frames begun so far: 1 during the first frame
};

}  // namespace Platform::Engine
