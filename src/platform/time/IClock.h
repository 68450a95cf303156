#pragma once

// The source of the current time and of the local time zone. Game code asks an injected clock,
// never the machine, so tests drive time with a ManualClock.

#include "time/DateTime.h"
#include "time/TimeSpan.h"

namespace Platform {

// The zone's offset at an instant and how long it holds: from the instant up to (not including)
// the UTC ticks `Until`, where `NextOffset` starts. Where no change lies within the look-ahead,
// `Until` is where the look ended and `NextOffset` is `Offset`.
struct ZoneOffset {
    TimeSpan Offset;
    int64_t Until = 0;
    TimeSpan NextOffset;
};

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
    // LocalOffset(utc) with the next change at most ZoneLookAheadDays ahead: all a conversion to
    // local time needs, in one call. The default searches with LocalOffset.
    virtual ZoneOffset LocalOffsetAndNextChange(DateTime utc) const;
};

// The look-ahead a conversion needs: more than the largest change of offset (28 hours).
inline constexpr int ZoneLookAheadDays = 2;

// The offset at `utc` and the first change within `days` days, found with zone.LocalOffset in
// steps of a day (no zone changes twice within a day) and halving within the day of the change.
ZoneOffset FindNextZoneChange(const IClock& zone, DateTime utc, int days);

}  // namespace Platform
