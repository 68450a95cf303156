/*
 * Converts durations between a signed 64-bit tick count and doubles, components or text, and does
 * checked arithmetic on the ticks. The factories round through Interval and the component
 * constructors add up through FromParts, both in milliseconds, while the operators are exact.
 * ToString and Parse handle the sign apart from an unsigned magnitude, so that even the minimum
 * value survives a round trip. A result outside the range ends in an exception instead of a
 * wrapped value.
 */
#include "time/TimeSpan.h"

#include <cmath>
#include <ostream>

#include "text/NumberText.h"

namespace Platform {

namespace {

constexpr const char* OverflowMessage = "TimeSpan overflowed because the duration is too long.";

// Quotes at most 64 characters of the text, as the number parsers do.
[[noreturn]] void ThrowBadText(std::string_view text) {
    std::string message = "String '";
    message += Text::Excerpt(text);
    message += "' was not recognized as a valid TimeSpan.";
    throw FormatError(message);
}

// value × (milliseconds per unit), rounded to whole milliseconds with halves away from zero.
TimeSpan Interval(double value, double millisecondsPerUnit) {
    // NaN is caught first, since it would also fail the range test below and be reported as an
    // overflow.
    if (std::isnan(value)) throw ArgumentError("TimeSpan does not accept floating point Not-a-Number values.");
    // The cast below cuts toward zero, so adding a half with the value's sign rounds: 1.5 becomes
    // 2.0 and gives 2, -1.5 gives -2, and 0.4 becomes 0.9 and gives 0.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double maxMilliseconds = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // Must come before the cast, because converting a double that does not fit an int64 is
    // undefined. Infinities are refused here as well.
    if (!(milliseconds > -maxMilliseconds && milliseconds < maxMilliseconds)) throw OverflowError(OverflowMessage);
    return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

TimeSpan FromParts(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds) {
    // Components are ints, so the sum in milliseconds cannot overflow an int64.
    const int64_t totalMilliseconds = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    // This is 922,337,203,685,477 ms; within it the multiplication to ticks cannot overflow.
    constexpr int64_t limit = INT64_MAX / TimeSpan::TicksPerMillisecond;
    if (totalMilliseconds > limit || totalMilliseconds < -limit) throw ArgumentOutOfRangeError(OverflowMessage);
    return TimeSpan(totalMilliseconds * TimeSpan::TicksPerMillisecond);
}

// Width is a minimum: a longer number is written whole, never cut.
void AppendPadded(std::string& out, uint64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Reads one run of decimal digits; false when there is none or it does not fit.
bool ReadNumber(std::string_view text, size_t& pos, uint64_t& value, size_t& digits) {
    value = 0;
    digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // Stops while one more digit still fits: at the largest value let through, times ten plus
        // 9 stays below UINT64_MAX.
        if (value > (UINT64_MAX - 9) / 10) return false;
        value = value * 10 + static_cast<uint64_t>(text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits > 0;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : _ticks(FromParts(0, hours, minutes, seconds, 0).Ticks()) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : _ticks(FromParts(days, hours, minutes, seconds, milliseconds).Ticks()) {}

TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1'000); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000); }
TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000); }

TimeSpan TimeSpan::operator-() const {
    // The minimum has no positive counterpart in an int64, so negating it would overflow.
    if (_ticks == INT64_MIN) throw OverflowError("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-_ticks);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    int64_t ticks;
    // The builtin reports the overflow instead of performing an undefined signed addition.
    if (__builtin_add_overflow(a._ticks, b._ticks, &ticks)) throw OverflowError(OverflowMessage);
    return TimeSpan(ticks);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    int64_t ticks;
    if (__builtin_sub_overflow(a._ticks, b._ticks, &ticks)) throw OverflowError(OverflowMessage);
    return TimeSpan(ticks);
}

std::string TimeSpan::ToString() const {
    // The magnitude as unsigned, so that MinValue prints too.
    const uint64_t magnitude = _ticks < 0 ? 0 - static_cast<uint64_t>(_ticks) : static_cast<uint64_t>(_ticks);
    const uint64_t days = magnitude / TicksPerDay;
    const uint64_t timeOfDay = magnitude % TicksPerDay;
    const uint64_t fraction = timeOfDay % TicksPerSecond;

    std::string out;
    if (_ticks < 0) out += '-';
    if (days != 0) {
        out += std::to_string(days);
        out += '.';
    }
    AppendPadded(out, timeOfDay / TicksPerHour, 2);
    out += ':';
    AppendPadded(out, timeOfDay / TicksPerMinute % 60, 2);
    out += ':';
    AppendPadded(out, timeOfDay / TicksPerSecond % 60, 2);
    if (fraction != 0) {
        out += '.';
        // The padding keeps leading zeros that carry the value: 50 ms is 500,000 ticks and must
        // print as 0500000.
        AppendPadded(out, fraction, 7);
    }
    return out;
}

// Reads left to right. What the first number means is known only from what follows it: the end or
// a dot makes it days, anything else makes it hours and must then be a colon.
TimeSpan TimeSpan::Parse(std::string_view text) {
    size_t pos = 0;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (negative) ++pos;

    uint64_t first = 0;
    size_t digits = 0;
    if (!ReadNumber(text, pos, first, digits)) ThrowBadText(text);

    uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (pos == text.size()) {
        days = first;  // "d" alone
    } else {
        if (text[pos] == '.') {
            days = first;
            ++pos;
            if (!ReadNumber(text, pos, hours, digits)) ThrowBadText(text);
        } else {
            hours = first;
        }
        // digits belongs to the hours in both branches, since ReadNumber resets it. Hours may have
        // one or two digits, while minutes and seconds need exactly two.
        if (digits > 2 || pos == text.size() || text[pos] != ':') ThrowBadText(text);
        ++pos;
        if (!ReadNumber(text, pos, minutes, digits) || digits != 2) ThrowBadText(text);
        if (pos < text.size()) {
            if (text[pos] != ':') ThrowBadText(text);
            ++pos;
            if (!ReadNumber(text, pos, seconds, digits) || digits != 2) ThrowBadText(text);
            if (pos < text.size()) {
                if (text[pos] != '.') ThrowBadText(text);
                ++pos;
                if (!ReadNumber(text, pos, fraction, digits) || digits > 7 || pos != text.size()) ThrowBadText(text);
                // Scales the fraction to ticks: ".5" reads as 5 with one digit, and six
                // multiplications make it 5,000,000 ticks, half a second.
                for (size_t i = digits; i < 7; ++i) fraction *= 10;
            }
        }
        if (hours > 23 || minutes > 59 || seconds > 59) ThrowBadText(text);
    }

    // The magnitude may reach 2^63 only for a negative value (MinValue).
    constexpr uint64_t maxDays = (static_cast<uint64_t>(INT64_MAX) + 1) / TicksPerDay;
    // At most 10,675,199 days pass, so the unsigned sum below cannot wrap before it is compared
    // with the limit.
    if (days > maxDays) ThrowBadText(text);
    const uint64_t magnitude =
        days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    const uint64_t limit = static_cast<uint64_t>(INT64_MAX) + (negative ? 1 : 0);
    if (magnitude > limit) ThrowBadText(text);
    // Negating while still unsigned is defined even for 2^63, which converts to the minimum value;
    // negating it as an int64 would overflow.
    return TimeSpan(negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
}

std::ostream& operator<<(std::ostream& out, TimeSpan value) { return out << value.ToString(); }

}  // namespace Platform
