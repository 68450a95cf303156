#pragma once

// A clock that only moves forward, for measuring durations: stopwatches, timeouts and the
// length of a real frame. Its readings are durations since an origin of the clock's own
// choosing, so only the difference of two readings means anything:
//
//     TimeSpan start = clock.Elapsed();
//     Load();
//     EngineLog::Info("[INIT] loaded in " + (clock.Elapsed() - start).ToString());
//
// Wall-clock time (dates, the player's zone) comes from IClock, which may jump when the device
// clock is set; this one never goes back.

#include "time/TimeSpan.h"

namespace Platform {

class IMonotonicClock {
public:
    virtual ~IMonotonicClock() = default;
    // Time since the clock's origin; never less than an earlier reading.
    virtual TimeSpan Elapsed() const = 0;
};

}  // namespace Platform
