#pragma once

// A date and time of the proleptic Gregorian calendar: ticks of 100 ns since 0001-01-01 00:00:00,
// years 1 to 9999, with a kind that says which clock the ticks are read on.
//
// Comparison, equality and subtraction look at the ticks only, not at the kind. Arithmetic keeps
// the kind; a result outside MinValue..MaxValue is an ArgumentOutOfRangeError. AddDays, AddHours,
// AddMinutes and AddSeconds round the double to whole milliseconds, halves away from zero, like
// TimeSpan's From... factories; AddTicks and adding a TimeSpan are exact.
//
// Local times are tied to a zone: the LocalOffset rule of an IClock. Every operation that needs
// the zone (conversions, local ISO text) takes that clock, or uses the process-wide
// LocalTimeZone when it is not given, so tests install a ManualClock there and never depend on
// the machine's zone.
//
// When clocks are set back, an hour of local readings happens twice. A local time made from an
// instant (ToLocalTime, ParseIso with an offset, a clock's Now) remembers which of the two the zone
// rule gave it, so that its ISO text and its universal time are those of that instant; any other
// local reading in that hour means the second one, on standard time. Arithmetic keeps the mark;
// SpecifyKind and the constructors make readings without it. A reading skipped when clocks go
// forward is read with the smaller offset.
//
// ISO 8601 text (the round-trip form): "2026-12-27T10:15:30.1234567Z" for UTC,
// "2026-12-27T10:15:30.1234567+01:00" for local (the zone's offset at that time), no suffix for
// unspecified. Always seven fraction digits when written; reading also takes one to six digits or
// none, and gives back the same ticks and kind.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "errors/Error.h"
#include "time/DayOfWeek.h"
#include "time/TimeSpan.h"

namespace Platform {

class IClock;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime final {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

    // 0001-01-01 00:00:00, unspecified.
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(RawTag{}, MaxTicks, DateTimeKind::Unspecified); }
    // The same ticks with another kind.
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(RawTag{}, value._ticks, kind); }

    static bool IsLeapYear(int year);
    // 28 to 31; an ArgumentOutOfRangeError outside years 1-9999 or months 1-12.
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    ::Platform::DayOfWeek DayOfWeek() const;
    // 1 to 366.
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(RawTag{}, _ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(int64_t ticks) const;
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    // Calendar months: the day is cut to the last day of the resulting month (Jan 31 + 1 = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Universal time. An unspecified time is read as local here (a reading of a repeated hour as
    // the second one); the result is clamped to MinValue..MaxValue.
    DateTime ToUniversalTime() const;
    DateTime ToUniversalTime(const IClock& zone) const;
    // Local time. An unspecified time is read as UTC here; the result is clamped to MinValue..MaxValue.
    DateTime ToLocalTime() const;
    DateTime ToLocalTime(const IClock& zone) const;

    std::string ToIsoString() const;
    std::string ToIsoString(const IClock& zone) const;
    // "yyyy-MM-ddTHH:mm:ss[.f{1,7}][Z|+hh:mm|-hh:mm]": no suffix gives unspecified, "Z" UTC, an offset
    // local (the instant converted into the zone). Anything else is a FormatError.
    static DateTime ParseIso(std::string_view text);
    static DateTime ParseIso(std::string_view text, const IClock& zone);

    friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    friend DateTime operator+(DateTime value, TimeSpan span) { return value.AddTicks(span.Ticks()); }
    friend DateTime operator-(DateTime value, TimeSpan span);
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    struct RawTag {};
    constexpr DateTime(RawTag, int64_t ticks, DateTimeKind kind, bool firstOfRepeated = false)
        : _ticks(ticks), _kind(kind), _firstOfRepeated(firstOfRepeated) {}
    DateTime AddScaled(double value, double millisecondsPerUnit) const;
    // The local reading of an instant on the zone's clock, marked when it is the first of two.
    static DateTime LocalAt(int64_t utcTicks, const IClock& zone);
    DateTime WithTicks(int64_t ticks) const { return DateTime(RawTag{}, ticks, _kind, _firstOfRepeated); }

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    // A local reading of an hour that happens twice, meaning the first time (the larger offset).
    bool _firstOfRepeated = false;
};

// For test output: the ISO clock reading with "Z", " local" or nothing after it (no zone needed).
std::ostream& operator<<(std::ostream& out, DateTime value);

// JSON form: the ISO round-trip text, as a string (local times through LocalTimeZone).
template <typename BasicJsonType>
void to_json(BasicJsonType& json, const DateTime& value) {
    json = value.ToIsoString();
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, DateTime& value) {
    if (!json.is_string()) throw FormatError(std::string("A DateTime must be a JSON string, not ") + json.type_name() + ".");
    value = DateTime::ParseIso(json.template get_ref<const typename BasicJsonType::string_t&>());
}

}  // namespace Platform

template <>
struct std::hash<Platform::DateTime> {
    std::size_t operator()(Platform::DateTime value) const noexcept { return std::hash<int64_t>()(value.Ticks()); }
};
