/*
 * Turns big amounts and durations into display text. The Write helpers each write at a pointer and
 * return the new end without a terminator, so a number is built piece by piece in one stack buffer
 * and copied out once. The amount path rejects non-finite mantissas, normalizes, then lets the
 * exponent choose the layout. The duration path splits whole seconds into units and fills one or
 * two localized patterns.
 */
#include "UI/Text/Formatter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "Localization/Localization.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Text/ReplaceAll.h"

namespace UI::Text {

namespace {

using Scripts::Utils::MathUtils::BigDouble;

// Room for the longest number text: "-999.99 " and ten suffix letters, or "-9.99E+" and a 19-digit
// exponent.
using Buffer = std::array<char, 48>;

// Needs 24 free chars at the pointer; a 64-bit integer takes at most 20 with its sign.
char* WriteInt(char* out, std::int64_t value) { return std::to_chars(out, out + 24, value).ptr; }

// The hundredths as two digits.
char* WriteTwoDigits(char* out, int value) {
    *out++ = static_cast<char>('0' + value / 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

// The suffix of a normalized exponent; nothing up to 5 and above MaxSuffixExponent.
char* WritePowName(char* out, std::int64_t exponent) {
    // Three exponents share each suffix. For 716, q is 236 and k is 233, so the letter is 'A' + 25
    // = 'Z' and the count is 8 + 2 = 10.
    if (exponent <= 5 || exponent > Formatter::MaxSuffixExponent) return out;
    const std::int64_t q = (exponent - 6) / 3;
    if (q < 3) {
        *out++ = "MBT"[q];
        return out;
    }
    const std::int64_t k = q - 3;
    const char letter = static_cast<char>('A' + k % 26);
    return std::fill_n(out, k / 26 + 2, letter);
}

// whole.hundredths of a magnitude in 1..1000, truncated in binary floating point.
char* WriteHundredths(char* out, double scaled) {
    const double whole = std::floor(scaled);
    // 12.5 gives whole 12 and hundredths 50, so "12.50". The cap below holds the value to the two
    // digits WriteTwoDigits can write.
    const int hundredths = static_cast<int>(std::floor((scaled - whole) * 100.0));
    out = WriteInt(out, static_cast<std::int64_t>(whole));
    *out++ = '.';
    return WriteTwoDigits(out, std::min(hundredths, 99));
}

// Digits with a comma before the last three; |value| < 1,000,000.
char* WriteGrouped(char* out, std::int32_t value) {
    if (value < 0) *out++ = '-';
    // Widened before the sign changes, because the smallest 32-bit value has no positive
    // counterpart in 32 bits.
    const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    if (magnitude < 1000) return WriteInt(out, magnitude);
    out = WriteInt(out, magnitude / 1000);
    *out++ = ',';
    // The last group keeps its leading zeros: 1005 gives "1,", then '0', then "05".
    const auto rest = static_cast<int>(magnitude % 1000);
    *out++ = static_cast<char>('0' + rest / 100);
    return WriteTwoDigits(out, rest % 100);
}

constexpr double SmallPowers[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0};

// The unit's raw pattern with "{0}" replaced by the number.
std::string UnitText(const TypedEntities::LocaleKey& key, std::int64_t number) {
    // The store is tested first because Common() throws while none is set. A pattern without "{0}"
    // comes back unchanged.
    std::string pattern = Localization::LocalizationFacade::IsSet()
                              ? Localization::LocalizationFacade::Common().GetRawLocale(key)
                              : std::string(Localization::Localization::NoLocale);
    Buffer digits;
    const std::string_view value(digits.data(),
                                 static_cast<std::size_t>(WriteInt(digits.data(), number) - digits.data()));
    ReplaceAll(pattern, "{0}", value);
    return pattern;
}

}  // namespace

std::string Formatter::Format(BigDouble value, int /*length*/) {
    // Must come before the branches below, whose casts to integers are undefined for NaN or
    // infinity.
    if (!std::isfinite(value.Mantissa())) {
        if (std::isnan(value.Mantissa())) return "NaN";
        return value.Mantissa() > 0 ? "Infinity" : "-Infinity";
    }
    const BigDouble normalized = value.Normalize();
    const double m = normalized.Mantissa();
    const std::int64_t e = normalized.Exponent();
    // From here the table index is the exponent itself, so negative exponents go through pow
    // instead.
    if (e <= 1) {
        const double d = e >= 0 ? m * SmallPowers[e] : m * std::pow(10.0, static_cast<double>(e));
        return Platform::Text::FormatGeneral(d, 15);
    }
    Buffer buffer;
    char* out = buffer.data();
    if (e <= 5) {
        // The cast drops the fraction toward zero. A normalized mantissa stays below 10 in
        // magnitude, so the product is under 1,000,000, as WriteGrouped requires.
        out = WriteGrouped(out, static_cast<std::int32_t>(m * SmallPowers[e]));
    } else {
        // The sign is written apart so that flooring works on the magnitude; flooring a negative
        // value would move it away from zero.
        if (m < 0) *out++ = '-';
        const double magnitude = std::fabs(m);
        if (e > MaxSuffixExponent) {
            out = WriteHundredths(out, magnitude);
            *out++ = 'E';
            *out++ = '+';
            out = WriteInt(out, e);
        } else {
            // The remainder places one to three digits before the point: mantissa 1.25 with
            // exponent 7 is scaled by 10 to "12.50 M".
            out = WriteHundredths(out, magnitude * SmallPowers[(e - 6) % 3]);
            *out++ = ' ';
            out = WritePowName(out, e);
        }
    }
    return std::string(buffer.data(), out);
}

std::string Formatter::GetPowName(std::int64_t exponent) {
    Buffer buffer;
    return std::string(buffer.data(), WritePowName(buffer.data(), exponent));
}

std::string Formatter::Format(TypedEntities::TimeStamp timeSpan) {
    constexpr double Limit = 1e15;
    double seconds = timeSpan.Value();
    // clamp passes NaN through, and casting NaN to an integer is undefined, so it is replaced
    // first.
    if (std::isnan(seconds)) seconds = 0.0;
    seconds = std::clamp(seconds, -Limit, Limit);
    const auto total = static_cast<std::int64_t>(seconds);  // truncated toward zero
    const std::int64_t days = total / 86400;
    const std::int64_t hours = total / 3600 - 24 * days;
    // Each remainder is exact only in the branch that reads it. For 3661 s, minutes is 1 but secs
    // is 3601, which the hour branch ignores; secs is read only when hours and days are 0.
    const std::int64_t minutes = total / 60 - 60 * hours;
    const std::int64_t secs = total - 60 * minutes;

    const TypedEntities::LocaleKey* first = &SecondFormat;
    const TypedEntities::LocaleKey* second = nullptr;
    std::int64_t firstValue = secs;
    std::int64_t secondValue = 0;
    if (days >= 1) {
        first = &DayFormat, firstValue = days, second = &HourFormat, secondValue = hours;
    } else if (hours >= 1) {
        first = &HourFormat, firstValue = hours, second = &MinuteFormat, secondValue = minutes;
    } else if (minutes >= 1) {
        first = &MinuteFormat, firstValue = minutes, second = &SecondFormat, secondValue = secs;
    }
    std::string text = UnitText(*first, firstValue);
    if (second) {
        text.push_back(' ');
        text.append(UnitText(*second, secondValue));
    }
    return text;
}

}  // namespace UI::Text
