#pragma once

// The machine's steady clock (std::chrono::steady_clock), in 100 ns ticks since the clock was
// made. The windowed game measures its frames with it; tests use ManualMonotonicClock.

#include <chrono>

#include "time/IMonotonicClock.h"

namespace Platform {

class SystemMonotonicClock final : public IMonotonicClock {
public:
    SystemMonotonicClock();
    TimeSpan Elapsed() const override;

private:
    std::chrono::steady_clock::time_point _origin;
};

}  // namespace Platform
