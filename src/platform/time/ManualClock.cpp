/*
 * Keeps a UTC time and a zone rule that callers set by hand, and derives local time from the two.
 * A fixed offset is wrapped into a rule, so a single lookup path serves both forms.
 */
#include "time/ManualClock.h"

#include <utility>

namespace Platform {

namespace {

constexpr int64_t MaxOffsetTicks = 14 * TimeSpan::TicksPerHour;

TimeSpan CheckedOffset(TimeSpan offset) {
    if (offset.Ticks() > MaxOffsetTicks || offset.Ticks() < -MaxOffsetTicks)
        throw ArgumentOutOfRangeError("The TimeSpan specified must be within plus or minus 14.0 hours.");
    // Thirteen hours and 30 seconds is in range but leaves 300,000,000 ticks over a whole minute,
    // so it is refused.
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0)
        throw ArgumentOutOfRangeError("The TimeSpan parameter cannot be specified more precisely than whole minutes.");
    return offset;
}

ManualClock::ZoneRule FixedRule(TimeSpan offset) {
    // Checked here too, so that a bad fixed offset fails when it is set, not at the first lookup.
    CheckedOffset(offset);
    return [offset](DateTime) { return offset; };
}

}  // namespace

ManualClock::ManualClock(DateTime utcNow, TimeSpan offset) : ManualClock(utcNow, FixedRule(offset)) {}

ManualClock::ManualClock(DateTime utcNow, ZoneRule rule) {
    // The rule must be in place first: SetUtcNow converts a local time through this clock, which
    // calls the rule.
    SetZoneRule(std::move(rule));
    SetUtcNow(utcNow);
}

DateTime ManualClock::Now() const { return _utcNow.ToLocalTime(*this); }

TimeSpan ManualClock::LocalOffset(DateTime utc) const {
    return CheckedOffset(_rule(DateTime::SpecifyKind(utc, DateTimeKind::Utc)));
}

void ManualClock::SetUtcNow(DateTime utcNow) {
    if (utcNow.Kind() == DateTimeKind::Local) utcNow = utcNow.ToUniversalTime(*this);
    _utcNow = DateTime::SpecifyKind(utcNow, DateTimeKind::Utc);
}

void ManualClock::Advance(TimeSpan span) { _utcNow = _utcNow + span; }

void ManualClock::SetOffset(TimeSpan offset) { _rule = FixedRule(offset); }

void ManualClock::SetZoneRule(ZoneRule rule) {
    if (!rule) throw ArgumentNullError("Value cannot be null. (Parameter 'rule')");
    _rule = std::move(rule);
}

}  // namespace Platform
