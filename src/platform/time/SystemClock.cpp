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

namespace {
// A lookup looks this far ahead, so that the span serves for days of clock readings.
constexpr int SpanDays = 14;
}  // namespace

ZoneOffset SystemClock::LocalOffsetAndNextChange(DateTime utc) const {
    const int64_t ticks = utc.Ticks();
    const std::lock_guard lock(_mutex);
    // A span without a change answers only where the whole look-ahead lies inside it.
    const bool changes = _span.NextOffset != _span.Offset;
    const int64_t answersUntil = changes ? _span.Until : _span.Until - ZoneLookAheadDays * TimeSpan::TicksPerDay;
    if (ticks < _spanFrom || ticks >= answersUntil) {
        _span = FindNextZoneChange(*this, utc, SpanDays);
        _spanFrom = ticks;
    }
    return _span;
}

}  // namespace Platform
