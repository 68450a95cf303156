#pragma once

// The frame clock of one application (engine internal; read through Time).
//
// The clocks and every due time are kept in integer ticks of 100 ns, so that sums of frames are
// exact: ten frames of 0.1 s make exactly 1 s, and a wait of 1 s ends in the tenth. The seconds
// that Time reports are converted from the ticks once per frame.

#include <cmath>
#include <cstdint>
#include <limits>

#include "time/TimeSpan.h"

namespace Platform::Engine::Detail {

inline constexpr std::int64_t MaxTicks = std::numeric_limits<std::int64_t>::max();

// Rounds a tick count given as a double to whole ticks: not positive (or not a number) is 0,
// beyond the range is MaxTicks.
inline std::int64_t WholeTicks(double ticks) {
    if (!(ticks > 0.0)) return 0;
    if (ticks >= 9.2e18) return MaxTicks;
    return std::llround(ticks);
}

inline std::int64_t SecondsToTicks(double seconds) {
    return WholeTicks(seconds * static_cast<double>(TimeSpan::TicksPerSecond));
}

inline double TicksToSeconds(std::int64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(TimeSpan::TicksPerSecond);
}

// a + b for b >= 0, held at MaxTicks instead of overflowing.
inline std::int64_t AddTicks(std::int64_t a, std::int64_t b) { return a > MaxTicks - b ? MaxTicks : a + b; }

struct TimeState final {
    std::int64_t FrameCount = 0;
    double TimeScale = 1.0;
    std::int64_t DeltaTicks = 0;          // scaled length of this frame
    std::int64_t UnscaledDeltaTicks = 0;  // real length of this frame
    std::int64_t TimeTicks = 0;           // scaled time up to this frame
    std::int64_t RealTimeTicks = 0;       // real time up to this frame
    // The same in seconds.
    double DeltaTime = 0.0;
    double UnscaledDeltaTime = 0.0;
    double Time = 0.0;
    double RealTime = 0.0;
    bool InFrame = false;

    // Starts the next frame of `unscaledTicks` (not negative).
    void BeginFrame(std::int64_t unscaledTicks) {
        ++FrameCount;
        UnscaledDeltaTicks = unscaledTicks;
        DeltaTicks = TimeScale == 1.0 ? unscaledTicks : WholeTicks(static_cast<double>(unscaledTicks) * TimeScale);
        TimeTicks = AddTicks(TimeTicks, DeltaTicks);
        RealTimeTicks = AddTicks(RealTimeTicks, unscaledTicks);
        DeltaTime = TicksToSeconds(DeltaTicks);
        UnscaledDeltaTime = TicksToSeconds(UnscaledDeltaTicks);
        Time = TicksToSeconds(TimeTicks);
        RealTime = TicksToSeconds(RealTimeTicks);
    }
};

}  // namespace Platform::Engine::Detail
