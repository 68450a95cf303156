#pragma once

// TimeStamp: a number of seconds, held as a double. It serves both as a duration and as a point on
// the world clock (seconds of played world time). The constants ending in "Ms" are seconds too.
//
// Seconds, Minutes, Hours and Days are totals truncated toward zero (90 s has Minutes 1 and
// Seconds 90); they saturate at the int range, and NaN gives 0.
//
// JSON: written as a number of seconds. Reading takes a number, or text given to Parse (so balance
// tables may write 90, "90", "30m" or "1d12h"). A null token means "no value": an optional time
// stays absent and a plain one keeps what it held. Any other kind is the FormatError
// "Unhandled type for <kind> while parsing TimeStamp".
// No non-finite number is ever written: an infinite time is the text "Infinity" or "-Infinity"
// (read back exactly in that spelling), a NaN one is written as 0, as which it counts everywhere,
// with an error log, since a NaN time is never meant.

#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "errors/Error.h"

namespace TypedEntities {

class TimeStamp final {
public:
    static constexpr double SecondMs = 1.0;
    static constexpr double MinuteMs = 60.0;
    static constexpr double HourMs = 3600.0;
    static constexpr double DayMs = 86400.0;
    static constexpr double WeekMs = 604800.0;

    constexpr TimeStamp() = default;
    constexpr explicit TimeStamp(double value) : _value(value) {}

    static constexpr TimeStamp Zero() { return TimeStamp(0.0); }
    static constexpr TimeStamp Second() { return TimeStamp(SecondMs); }
    static constexpr TimeStamp Minute() { return TimeStamp(MinuteMs); }
    static constexpr TimeStamp Hour() { return TimeStamp(HourMs); }
    static constexpr TimeStamp Day() { return TimeStamp(DayMs); }
    static constexpr TimeStamp Week() { return TimeStamp(WeekMs); }
    static constexpr TimeStamp Invalid() { return TimeStamp(-1.0); }

    constexpr double Value() const { return _value; }
    constexpr double TotalSeconds() const { return _value; }
    int Seconds() const;
    int Minutes() const;
    int Hours() const;
    int Days() const;

    // The value is -1, the Invalid time.
    constexpr bool IsError() const { return _value == -1.0; }

    // The seconds as general-format text ("90", "7.5", "1E+20").
    std::string ToString() const;

    // Reads a duration from text:
    // 1. text that is a whole 32-bit number (surrounding white space and a sign allowed) is that many
    //    seconds;
    // 2. otherwise, for each unit s, m, h, d, w the first run of digits directly followed by that unit
    //    letter counts, times the unit's length; the parts may come in any order with anything between
    //    them ("1d12h", "12h 1d").
    // Text matching neither gives 0 ("", "1.5", "abc"); a second run of the same unit is ignored
    // ("1m2m" is 60 s). A digit run too large for an int is an OverflowError.
    static TimeStamp Parse(std::string_view text);

    friend constexpr TimeStamp operator+(TimeStamp a, TimeStamp b) { return TimeStamp(a._value + b._value); }
    friend constexpr TimeStamp operator-(TimeStamp a, TimeStamp b) { return TimeStamp(a._value - b._value); }
    friend constexpr TimeStamp operator*(TimeStamp a, double factor) { return TimeStamp(a._value * factor); }
    friend constexpr TimeStamp operator*(double factor, TimeStamp a) { return TimeStamp(factor * a._value); }
    friend constexpr TimeStamp operator/(TimeStamp a, double divisor) { return TimeStamp(a._value / divisor); }
    // The ratio of two times.
    friend constexpr double operator/(TimeStamp a, TimeStamp b) { return a._value / b._value; }

    // Exact comparison of the seconds, no tolerance.
    bool operator==(const TimeStamp&) const = default;
    std::partial_ordering operator<=>(const TimeStamp&) const = default;

    // The time a JSON token reads as, std::nullopt for null (see above).
    template <typename BasicJsonType>
    static std::optional<TimeStamp> FromJson(const BasicJsonType& json);

    // The texts JSON holds for the infinities.
    static constexpr std::string_view PositiveInfinityText = "Infinity";
    static constexpr std::string_view NegativeInfinityText = "-Infinity";

    // The seconds JSON holds for a time that is not infinite: the value, or 0 for NaN (logged).
    double SecondsToWrite() const;

private:
    // A JSON text: one of the infinity texts, else Parse.
    static TimeStamp FromJsonText(std::string_view text);
    [[noreturn]] static void ThrowUnhandled(std::string_view kind);

    double _value = 0.0;
};

template <typename BasicJsonType>
std::optional<TimeStamp> TimeStamp::FromJson(const BasicJsonType& json) {
    if (json.is_null()) return std::nullopt;
    if (json.is_string()) return FromJsonText(json.template get_ref<const typename BasicJsonType::string_t&>());
    if (json.is_number_unsigned()) return TimeStamp(static_cast<double>(json.template get<std::uint64_t>()));
    if (json.is_number_integer()) return TimeStamp(static_cast<double>(json.template get<std::int64_t>()));
    if (json.is_number_float()) return TimeStamp(json.template get<double>());
    ThrowUnhandled(json.type_name());
}

template <typename BasicJsonType>
void to_json(BasicJsonType& json, TimeStamp time) {
    if (std::isinf(time.Value())) {
        json = std::string(time.Value() > 0 ? TimeStamp::PositiveInfinityText : TimeStamp::NegativeInfinityText);
    } else {
        json = time.SecondsToWrite();
    }
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, TimeStamp& time) {
    if (auto read = TimeStamp::FromJson(json)) time = *read;
}

template <typename BasicJsonType>
void to_json(BasicJsonType& json, const std::optional<TimeStamp>& time) {
    if (time) {
        to_json(json, *time);
    } else {
        json = nullptr;
    }
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, std::optional<TimeStamp>& time) {
    time = TimeStamp::FromJson(json);
}

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::TimeStamp> {
    std::size_t operator()(TypedEntities::TimeStamp time) const { return std::hash<double>{}(time.Value()); }
};
