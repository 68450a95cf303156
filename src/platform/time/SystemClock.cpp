#include "time/SystemClock.h"

#include <chrono>
#include <ctime>

namespace Platform {

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

// Converted through the zone, so that a reading in an hour that happens twice knows which it is.
DateTime SystemClock::Now() const { return UtcNow().ToLocalTime(*this); }

TimeSpan SystemClock::LocalOffset(DateTime utc) const {
    // Whole seconds since 1970, rounded down so that times before 1970 land in the right second.
    const int64_t sinceEpoch = utc.Ticks() - DateTime::UnixEpochTicks;
    int64_t seconds = sinceEpoch / TimeSpan::TicksPerSecond;
    if (sinceEpoch % TimeSpan::TicksPerSecond < 0) --seconds;
    const std::time_t instant = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) return TimeSpan::Zero();
    // timegm reads the local calendar fields as if they were UTC: the difference is the offset.
    const std::time_t asUtc = timegm(&local);
    return TimeSpan::FromTicks((static_cast<int64_t>(asUtc) - seconds) * TimeSpan::TicksPerSecond);
}

}  // namespace Platform
