/*
 * Converts between numbers and text through two private cores, one per direction. Formatting runs
 * through RoundedDigits, which lets std::to_chars do the rounding and hands back bare digits and
 * an exponent; FormatGeneral and FormatFixed then only place those digits, while FormatShortest
 * takes the text of to_chars as it comes. Parsing trims, checks the grammar by hand and only then
 * calls std::from_chars, reporting a Status. The throwing and the Try functions share these cores
 * and differ only in how they turn a Status into a result, so a grammar change belongs in the
 * core. Nothing here keeps state between calls.
 */
#include "text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <limits>
#include <system_error>

#include "errors/Error.h"

namespace Platform::Text {
namespace {

// Decimal digits of a finite, non-negative double rounded to `count` significant digits, and the
// decimal exponent of the first digit: 1234.5 at 3 digits is "123" with exponent 3. Zero is "0", 0.
struct Digits {
    // Not null-terminated: only the first `count` characters are set. The callers ask for at most
    // 17 digits.
    char text[32];
    int count = 0;
    int exponent = 0;
};

// Scientific notation puts one digit before the point, so a precision of count - 1 gives `count`
// digits in all. 1234.5 at 3 digits is written "1.23e+03"; the loop drops the point and stops at
// the 'e'.
Digits RoundedDigits(double magnitude, int count) {
    Digits digits;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, count - 1);
    const char* p = buffer;
    for (; p != result.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            digits.text[digits.count++] = *p;
        }
    }
    int exponent = 0;
    // from_chars refuses a leading '+', so it is stepped over; a '-' stays, being part of the
    // exponent's value.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, exponent);
    digits.exponent = magnitude == 0.0 ? 0 : exponent;
    return digits;
}

// Call only with NaN or an infinity: a finite value would come out as one of the infinities.
const char* NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0 ? "Infinity" : "-Infinity";
}

// Tab, LF, VT, FF and CR have consecutive codes, so one range covers the five.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Overflow means well-formed text whose value does not fit. It is kept apart from Format because
// the throwing parsers raise a different error for each.
enum class Status { Ok, Format, Overflow };

[[noreturn]] void ThrowFormat(std::string_view text) {
    std::string message = "Input string was not in a correct format: \"";
    message += Excerpt(text);
    message += '"';
    throw FormatError(message);
}

// The digit check comes before from_chars because from_chars stops quietly at the first foreign
// character: "12x" would otherwise read as 12. Once it has passed, being out of range is the one
// failure left. `out` is to be used only on Ok.
template <typename T>
Status ParseInteger(std::string_view text, T& out) {
    text = Trim(text);
    // `number` serves the check alone. `text` keeps its '-' for from_chars, so that "-2147483648"
    // is read as a whole; its digits without the sign would not fit an int32.
    std::string_view number = text;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        number.remove_prefix(1);
    }
    if (number.empty() || !std::all_of(number.begin(), number.end(), IsDigit)) {
        return Status::Format;
    }
    // from_chars takes a '-' but not a '+'.
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc::result_out_of_range ? Status::Overflow : Status::Ok;
}

// Trims, takes the three named values, strips the sign, then walks the text once to check its form
// and count digits. The counts are needed later, since from_chars reports only that a value is out
// of range, not on which side.
Status ParseDoubleText(std::string_view text, GroupSeparators groups, double& out) {
    text = Trim(text);
    if (text == "NaN") {
        out = std::numeric_limits<double>::quiet_NaN();
        return Status::Ok;
    }
    // "+Infinity" matches neither spelling; it goes on to the digit scan, finds no digit and is a
    // Format failure.
    if (text == "Infinity" || text == "-Infinity") {
        out = text.front() == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return Status::Ok;
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // Check the grammar by hand, so that from_chars never sees a form of its own ("inf", "nan", hex).
    std::string cleaned;  // only used when group separators must be dropped
    bool hasGroups = false;
    std::size_t i = 0;
    int integerDigits = 0;
    int leadingIntegerZeros = 0;
    // Shared by the integer and fraction scans: zeros count as leading only until the first
    // nonzero digit, wherever that is.
    bool seenNonZero = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++integerDigits;
            if (c != '0') {
                seenNonZero = true;
            } else if (!seenNonZero) {
                ++leadingIntegerZeros;
            }
        } else if (c == ',' && groups == GroupSeparators::Allowed && integerDigits > 0) {
            // A comma needs a digit somewhere before it, so ",5" is refused, but the group sizes
            // are not checked: "1,00" reads as 100.
            hasGroups = true;
        } else {
            break;
        }
    }
    int fractionDigits = 0;
    int leadingFractionZeros = 0;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            ++fractionDigits;
            if (text[i] != '0') {
                seenNonZero = true;
            } else if (!seenNonZero) {
                ++leadingFractionZeros;
            }
        }
    }
    // Refuses the empty text, a lone sign and a lone point, while "1." and ".5" pass with digits
    // on one side.
    if (integerDigits + fractionDigits == 0) {
        return Status::Format;
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t start = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            // The cap keeps a long run of exponent digits from overflowing the long long. It does
            // not alter the parsed number, which from_chars reads from the text itself; this copy
            // only helps to tell too large from too small.
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000'000LL);
        }
        // An 'e' with no digits after it, as in "1e" or "1e+", is refused.
        if (i == start) {
            return Status::Format;
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    // Each scan stops at the first character it does not know, so whatever is left over, such as a
    // comma in the fraction, shows up here.
    if (i != text.size()) {
        return Status::Format;
    }

    // A view of either `text` or `cleaned`, which is why `cleaned` is declared at function level:
    // it has to outlive the from_chars call.
    std::string_view number = text;
    if (hasGroups) {
        cleaned.reserve(text.size());
        std::copy_if(text.begin(), text.end(), std::back_inserter(cleaned), [](char c) { return c != ','; });
        number = cleaned;
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small: the decimal exponent of the first significant digit tells which.
        const long long lead = integerDigits - leadingIntegerZeros > 0 ? integerDigits - leadingIntegerZeros - 1
                                                                       : -(leadingFractionZeros + 1);
        // "123e400" has lead 2, and 2 + 400 is not negative, so it is too large. "0.001e-400" has
        // two leading fraction zeros and lead -3, and -403 means too small, which reads as zero.
        if (lead + exponent >= 0) {
            return Status::Overflow;
        }
        value = 0.0;
    } else if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
        return Status::Format;
    }
    // The sign was cut off before the scan, so it is put back here; "-0" therefore gives a
    // negative zero.
    out = negative ? -value : value;
    return Status::Ok;
}

// Format leaves the switch for ThrowFormat, which does not return, so no return is needed after
// it. The error quotes the caller's text with its white space, as ParseInteger trims only its own
// view.
template <typename T>
T ParseOrThrow(std::string_view text, const char* overflowMessage) {
    T value{};
    switch (ParseInteger(text, value)) {
        case Status::Ok:
            return value;
        case Status::Overflow:
            throw OverflowError(overflowMessage);
        case Status::Format:
            break;
    }
    ThrowFormat(text);
}

// Bad form and overflow both become nullopt, so a caller who must tell them apart needs
// ParseOrThrow.
template <typename T>
std::optional<T> TryParseIntegerText(std::string_view text) {
    T value{};
    if (ParseInteger(text, value) != Status::Ok) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// The result is a view into the caller's characters, valid only as long as they are. A text of
// nothing but white space becomes empty in the first loop.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Excerpt(std::string_view text) {
    constexpr std::size_t shown = 64;
    std::string quoted(text.substr(0, shown));
    if (text.size() > shown) quoted += "...";
    return quoted;
}

std::string FormatShortest(float value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Negative zero compares equal to zero, so it also leaves here, without its sign.
    if (value == 0.0f) return "0";
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

// Rounds first and picks the notation afterwards, since rounding can raise the exponent: 999.9 at
// 3 digits becomes "100" with exponent 3, which is no longer below 3, and prints as "1E+03".
std::string FormatGeneral(double value, int significantDigits) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    // Zero or a negative count selects the default of 15.
    const int precision = significantDigits > 0 ? significantDigits : 15;
    if (value == 0.0) {
        return "0";
    }
    // Only the digits are capped at 17. The notation test below uses the uncapped precision, so
    // 1e17 is "1E+17" at 17 digits but "100000000000000000" at 20.
    Digits digits = RoundedDigits(std::fabs(value), std::min(precision, 17));
    // One digit is kept, because the code below reads the first one.
    while (digits.count > 1 && digits.text[digits.count - 1] == '0') {
        --digits.count;
    }
    const std::string_view d(digits.text, static_cast<std::size_t>(digits.count));
    const int x = digits.exponent;

    std::string text;
    if (value < 0) {
        text += '-';
    }
    if (x > -5 && x < precision) {
        if (x >= 0) {
            // Exponent 3 means four integer digits: "12" is filled up to "1200", and "12345" is
            // split into "1234.5".
            const std::size_t integerDigits = static_cast<std::size_t>(x) + 1;
            text += d.substr(0, integerDigits);
            if (d.size() < integerDigits) {
                text.append(integerDigits - d.size(), '0');
            } else if (d.size() > integerDigits) {
                text += '.';
                text += d.substr(integerDigits);
            }
        } else {
            text += "0.";
            // Exponent -3 puts two zeros after the point, so "12" becomes "0.0012".
            text.append(static_cast<std::size_t>(-x - 1), '0');
            text += d;
        }
    } else {
        text += d.front();
        if (d.size() > 1) {
            text += '.';
            text += d.substr(1);
        }
        text += x < 0 ? "E-" : "E+";
        const int magnitude = x < 0 ? -x : x;
        if (magnitude < 10) {
            text += '0';
        }
        text += std::to_string(magnitude);
    }
    return text;
}

// The sign of `decimals` is checked before the value, so a negative count throws even for NaN.
std::string FormatFixed(double value, int decimals) {
    if (decimals < 0) {
        throw ArgumentOutOfRangeError("The number of decimals must not be negative.");
    }
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    // 15 significant digits, then the digit string rounded at the last decimal, halves away from zero.
    const Digits digits = RoundedDigits(std::fabs(value), 15);
    std::string d(digits.text, static_cast<std::size_t>(digits.count));
    // Zero or negative for values below 1: 0.05 has exponent -2 and so -1 integer digits. The type
    // is long long so that adding a large `decimals` does not overflow.
    long long integerDigits = value == 0.0 ? 1 : digits.exponent + 1;
    const long long kept = integerDigits + decimals;
    // `kept` is how many digits survive. Below zero, even the first digit lies beyond the place
    // that decides the rounding, so the result is zero. At exactly zero the first digit still
    // decides: 0.06 at one decimal gives "0.1".
    if (kept < 0) {
        d.clear();
    } else if (kept < static_cast<long long>(d.size())) {
        const bool roundUp = d[static_cast<std::size_t>(kept)] >= '5';
        d.resize(static_cast<std::size_t>(kept));
        if (roundUp) {
            std::size_t k = d.size();
            // Carries through trailing nines. 9.99 at one decimal keeps "99", which turns to "00";
            // a '1' goes in front and the integer part grows to two digits, giving "10.0".
            while (k > 0 && d[k - 1] == '9') {
                d[--k] = '0';
            }
            if (k == 0) {
                d.insert(d.begin(), '1');
                ++integerDigits;
            } else {
                ++d[k - 1];
            }
        }
    }
    // Digit at decimal position p (p = 0 is the first integer digit of the value's own digits).
    const auto digitAt = [&](long long p) { return p >= 0 && p < static_cast<long long>(d.size()) ? d[static_cast<std::size_t>(p)] : '0'; };

    std::string text;
    if (integerDigits > 0) {
        for (long long p = 0; p < integerDigits; ++p) {
            text += digitAt(p);
        }
    } else {
        text += '0';
    }
    if (decimals > 0) {
        text += '.';
        for (long long p = integerDigits; p < integerDigits + decimals; ++p) {
            text += digitAt(p);
        }
    }
    // Tested on the finished text, since only rounding settles whether a negative value still
    // shows a nonzero digit.
    const bool allZero = std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '.'; });
    if (value < 0 && !allZero) {
        text.insert(text.begin(), '-');
    }
    return text;
}

std::int32_t ParseInt32(std::string_view text) {
    return ParseOrThrow<std::int32_t>(text, "Value was either too large or too small for an Int32.");
}

std::int64_t ParseInt64(std::string_view text) {
    return ParseOrThrow<std::int64_t>(text, "Value was either too large or too small for an Int64.");
}

double ParseDouble(std::string_view text, GroupSeparators groups) {
    double value = 0;
    switch (ParseDoubleText(text, groups, value)) {
        case Status::Ok:
            return value;
        case Status::Overflow:
            throw OverflowError("Value was either too large or too small for a Double.");
        case Status::Format:
            break;
    }
    ThrowFormat(text);
}

std::optional<std::int32_t> TryParseInt32(std::string_view text) { return TryParseIntegerText<std::int32_t>(text); }

std::optional<std::int64_t> TryParseInt64(std::string_view text) { return TryParseIntegerText<std::int64_t>(text); }

// A value too large gives nullopt, but one too small to represent is a success with zero.
std::optional<double> TryParseDouble(std::string_view text, GroupSeparators groups) {
    double value = 0;
    if (ParseDoubleText(text, groups, value) != Status::Ok) {
        return std::nullopt;
    }
    return value;
}

}  // namespace Platform::Text
