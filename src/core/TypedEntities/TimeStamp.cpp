/*
 * Turns a TimeStamp's double into whole units and text, and reads it back from text. The unit
 * getters divide and then clamp, so an infinite value still gives an int. FromJsonText matches the
 * two infinity texts before handing the rest to Parse, which takes a plain integer or a sum of
 * unit parts such as "1h 30m".
 */
#include "TypedEntities/TimeStamp.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "log/Log.h"
#include "text/NumberText.h"

namespace TypedEntities {

namespace {

// Casting NaN or a double outside the int range is undefined in C++, so those cases are settled
// first. The cast drops the fraction toward zero: -1.9 gives -1.
int SaturatingTruncate(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first run of digits directly followed by `unit`: what a search for "\d+<unit>" finds, without
// the unit letter. Empty when there is none.
std::string_view FirstDigitsBefore(std::string_view text, char unit) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsDigit(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        // On another following character the scan goes on after this run: in "1h30m" the search
        // for 'm' passes "1" and returns "30".
        if (i < text.size() && text[i] == unit) return text.substr(start, i - start);
    }
    return {};
}

}  // namespace

int TimeStamp::Seconds() const { return SaturatingTruncate(_value); }
int TimeStamp::Minutes() const { return SaturatingTruncate(_value / MinuteMs); }
int TimeStamp::Hours() const { return SaturatingTruncate(_value / HourMs); }
int TimeStamp::Days() const { return SaturatingTruncate(_value / DayMs); }

std::string TimeStamp::ToString() const { return Platform::Text::FormatGeneral(_value, 15); }

TimeStamp TimeStamp::Parse(std::string_view text) {
    if (const auto wholeSeconds = Platform::Text::TryParseInt32(text)) return TimeStamp(*wholeSeconds);

    constexpr std::array<std::pair<char, double>, 5> kUnits{{
        {'s', SecondMs},
        {'m', MinuteMs},
        {'h', HourMs},
        {'d', DayMs},
        {'w', WeekMs},
    }};
    double seconds = 0.0;
    // Each unit is searched from the start of the text, so the parts may come in any order. Only
    // the first match of a unit counts, and text without a match gives 0, not an error.
    for (const auto& [unit, length] : kUnits) {
        const std::string_view digits = FirstDigitsBefore(text, unit);
        if (digits.empty()) continue;
        // A run too long for an int is the platform's OverflowError.
        seconds += Platform::Text::ParseInt32(digits) * length;
    }
    return TimeStamp(seconds);
}

double TimeStamp::SecondsToWrite() const {
    // Infinities pass through unchanged; only NaN is replaced.
    if (!std::isnan(_value)) return _value;
    Platform::Log::Error("A NaN TimeStamp is written as 0");
    return 0.0;
}

TimeStamp TimeStamp::FromJsonText(std::string_view text) {
    if (text == PositiveInfinityText) return TimeStamp(std::numeric_limits<double>::infinity());
    if (text == NegativeInfinityText) return TimeStamp(-std::numeric_limits<double>::infinity());
    return Parse(text);
}

void TimeStamp::ThrowUnhandled(std::string_view kind) {
    throw Platform::FormatError("Unhandled type for " + std::string(kind) + " while parsing TimeStamp");
}

}  // namespace TypedEntities
