#pragma once

// A monotonic clock that tests move by hand:
//
//     ManualMonotonicClock clock;
//     clock.Advance(TimeSpan::FromSeconds(2));  // clock.Elapsed() is 2 s

#include "time/IMonotonicClock.h"

namespace Platform {

class ManualMonotonicClock final : public IMonotonicClock {
public:
    // Throws ArgumentOutOfRangeError for a negative start.
    explicit ManualMonotonicClock(TimeSpan start = TimeSpan::Zero());

    TimeSpan Elapsed() const override { return _elapsed; }
    // Throws ArgumentOutOfRangeError for a negative span (the clock never goes back) and
    // OverflowError when the reading would leave the tick range.
    void Advance(TimeSpan span);

private:
    TimeSpan _elapsed;
};

}  // namespace Platform
