#pragma once

// The source of the current time and of the local time zone. Game code asks an injected clock,
// never the machine, so tests drive time with a ManualClock.

#include "time/DateTime.h"
#include "time/TimeSpan.h"

namespace Platform {

class IClock {
public:
    virtual ~IClock() = default;
    // Now as a UTC time.
    virtual DateTime UtcNow() const = 0;
    // Now as a local time: UtcNow() plus LocalOffset(UtcNow()).
    virtual DateTime Now() const = 0;
    // The local zone's offset from UTC at the instant whose ticks `utc` holds (read as UTC
    // whatever its kind), so that a daylight-saving change can be modelled.
    virtual TimeSpan LocalOffset(DateTime utc) const = 0;
};

}  // namespace Platform
