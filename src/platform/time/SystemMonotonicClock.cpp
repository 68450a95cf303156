/*
 * Measures time since its own construction on the steady clock, cut to whole ticks: 250 ns reads
 * as 2.
 */
#include "time/SystemMonotonicClock.h"

namespace Platform {

SystemMonotonicClock::SystemMonotonicClock() : _origin(std::chrono::steady_clock::now()) {}

TimeSpan SystemMonotonicClock::Elapsed() const {
    const auto elapsed = std::chrono::steady_clock::now() - _origin;
    return TimeSpan::FromTicks(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100);
}

}  // namespace Platform
