#pragma once

// The machine's clock and time zone (localtime_r/timegm, so the zone's daylight-saving rules
// apply at every instant). Only the application uses it; tests use ManualClock.

#include "time/IClock.h"

namespace Platform {

class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    DateTime Now() const override;
    TimeSpan LocalOffset(DateTime utc) const override;
};

}  // namespace Platform
