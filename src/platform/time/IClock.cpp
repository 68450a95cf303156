/*
 * Finds the zone offset that holds at an instant and the first later tick where another starts,
 * asking the clock through LocalOffset, so a clock gets this search by default.
 */
#include "time/IClock.h"

#include <algorithm>

namespace Platform {

ZoneOffset IClock::LocalOffsetAndNextChange(DateTime utc) const {
    return FindNextZoneChange(*this, utc, ZoneLookAheadDays);
}

ZoneOffset FindNextZoneChange(const IClock& zone, DateTime utc, int days) {
    auto offsetAt = [&zone](int64_t ticks) { return zone.LocalOffset(DateTime(ticks, DateTimeKind::Utc)); };
    const TimeSpan offset = offsetAt(utc.Ticks());
    int64_t low = utc.Ticks();  // the offset holds here
    for (int day = 1; day <= days && low < DateTime::MaxTicks; ++day) {
        // The clamp keeps the last probe within the range of DateTime.
        int64_t high = std::min(utc.Ticks() + day * TimeSpan::TicksPerDay, DateTime::MaxTicks);
        TimeSpan next = offsetAt(high);
        if (next == offset) {
            low = high;
            continue;
        }
        // The offset holds at low and differs at high throughout, so high ends as the first tick
        // of the new offset, after about 40 halvings of a day.
        while (high - low > 1) {
            const int64_t middle = low + (high - low) / 2;
            const TimeSpan seen = offsetAt(middle);
            if (seen == offset) {
                low = middle;
            } else {
                high = middle;
                next = seen;
            }
        }
        return {offset, high, next};
    }
    return {offset, low, offset};
}

}  // namespace Platform
