#pragma once

#include <cstdint>

namespace Platform::Engine::Detail {

// The frame clock of one application (engine internal; read through Time).
struct TimeState final {
    std::int64_t FrameCount = 0;
    double DeltaTime = 0.0;
    double UnscaledDeltaTime = 0.0;
    double TimeScale = 1.0;
    double Time = 0.0;      // scaled seconds since start
    double RealTime = 0.0;  // unscaled seconds since start
    bool InFrame = false;
};

}  // namespace Platform::Engine::Detail
