#pragma once

// The process-wide zone of local DateTimes: the LocalOffset rule of one IClock. It is a
// SystemClock (the machine's zone) until something else is installed; the application installs
// the clock it runs on, tests install a ManualClock with ScopedLocalTimeZone.

#include <memory>

#include "time/IClock.h"

namespace Platform {

class LocalTimeZone final {
public:
    static const IClock& Current();
    // An empty pointer restores the machine's zone.
    static void SetCurrent(std::shared_ptr<const IClock> clock);
};

// Installs a clock as the local zone for its lifetime and restores the previous one afterwards.
class ScopedLocalTimeZone final {
public:
    explicit ScopedLocalTimeZone(std::shared_ptr<const IClock> clock);
    ~ScopedLocalTimeZone();
    ScopedLocalTimeZone(const ScopedLocalTimeZone&) = delete;
    ScopedLocalTimeZone& operator=(const ScopedLocalTimeZone&) = delete;

private:
    std::shared_ptr<const IClock> _previous;
};

}  // namespace Platform
