#pragma once

// The machine's clock and time zone (localtime_r/timegm, so the zone's daylight-saving rules
// apply at every instant). Only the application uses it; tests use ManualClock.

#include <mutex>

#include "time/IClock.h"

namespace Platform {

class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    DateTime Now() const override;
    TimeSpan LocalOffset(DateTime utc) const override;
    // From the span last looked up while the instant lies in it (a change of the machine's zone
    // while the game runs is not seen, as localtime_r does not see it either).
    ZoneOffset LocalOffsetAndNextChange(DateTime utc) const override;

private:
    mutable std::mutex _mutex;
    mutable int64_t _spanFrom = 0;
    mutable ZoneOffset _span{TimeSpan::Zero(), -1, TimeSpan::Zero()};  // empty until the first lookup
};

}  // namespace Platform
