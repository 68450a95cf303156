#pragma once

// A signed duration in ticks of 100 ns.
//
// The From... factories take a double and round it to whole milliseconds, halves away from
// zero (game code relies on it: a span made from seconds holds whole milliseconds, so
// FromSeconds(0.0004) is zero); FromTicks is exact.
// The Total... values are ticks divided by the unit's tick count (correctly rounded).
// Text is "[-][d.]hh:mm:ss[.fffffff]": days only when not zero, seven fraction digits only
// when the fraction is not zero ("1.02:03:04.5000000", "00:00:30", "-00:00:00.0000001").

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "errors/Error.h"

namespace Platform {

class TimeSpan final {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    // Components may be negative or exceed their usual range; the total must fit.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // NaN is an ArgumentError, a result outside the tick range an OverflowError.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr int64_t Ticks() const { return _ticks; }

    // Components of the duration, each with the duration's sign.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }

    // Arithmetic outside the tick range is an OverflowError.
    TimeSpan operator-() const;
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    // "[-][d.]hh:mm:ss[.fffffff]" as described above.
    std::string ToString() const;
    // Reads "[-]d", "[-][d.]hh:mm", "[-][d.]hh:mm:ss" and "[-][d.]hh:mm:ss.f" with one to seven
    // fraction digits, hours 0-23, minutes and seconds 0-59. Anything else, or a value outside
    // the tick range, is a FormatError.
    static TimeSpan Parse(std::string_view text);

private:
    int64_t _ticks = 0;
};

std::ostream& operator<<(std::ostream& out, TimeSpan value);

// JSON form: the text above, as a string.
template <typename BasicJsonType>
void to_json(BasicJsonType& json, const TimeSpan& value) {
    json = value.ToString();
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, TimeSpan& value) {
    if (!json.is_string()) throw FormatError(std::string("A TimeSpan must be a JSON string, not ") + json.type_name() + ".");
    value = TimeSpan::Parse(json.template get_ref<const typename BasicJsonType::string_t&>());
}

}  // namespace Platform

template <>
struct std::hash<Platform::TimeSpan> {
    std::size_t operator()(Platform::TimeSpan value) const noexcept { return std::hash<int64_t>()(value.Ticks()); }
};
