#pragma once

// Locale-free number text: the invariant-culture rules the game's stored and shown numbers follow.
// Built on std::to_chars / std::from_chars only, so the text never depends on the process locale.
//
// Formatting:
// - FormatGeneral is the general ("G") format: the value rounded to N significant digits (at most 17
//   are meaningful for a double, further requested digits add nothing), fixed notation when the decimal
//   exponent x of the rounded value satisfies -5 < x < N, scientific otherwise ("1.5E+17", "1E-05":
//   "E", a sign, at least two exponent digits); trailing zeros and a bare point are dropped.
// - FormatFixed is the fixed ("F") format: the value is first rounded to 15 significant digits (the
//   digits a double holds reliably), then to the requested decimals with halves away from zero, and
//   padded with zeros ("0.1" with 20 decimals is "0.10000000000000000000", 2.5 with 0 decimals is "3").
// - Both write "NaN", "Infinity" and "-Infinity", and never a negative zero ("-0.001" fixed to two
//   decimals is "0.00").
//
// Parsing:
// - Surrounding white space (space, tab, CR, LF, VT, FF) and one leading '+' or '-' are allowed.
// - Integers are ASCII digits; a value outside the type's range is an OverflowError.
// - Doubles are digits with an optional point and an optional exponent ("12", "-.5", "1.", "1e-5");
//   "Infinity", "-Infinity" and "NaN" are accepted in exactly that spelling. A finite text whose value
//   is too large for a double is an OverflowError; one too small for the smallest subnormal reads as 0.
// - Anything else is a FormatError naming the text. The Try forms give std::nullopt instead of throwing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Text {

// The text without the white space (' ', '\t', '\n', '\v', '\f', '\r') at either end.
std::string_view Trim(std::string_view text);

// The value of one hexadecimal digit ('0'-'9', 'a'-'f', 'A'-'F'), or -1 for any other character.
constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The hexadecimal digit of a value 0-15: '0'-'9', then 'a'-'f', or 'A'-'F' when uppercase.
constexpr char HexDigit(int value, bool uppercase = false) {
    return static_cast<char>(value < 10 ? '0' + value : (uppercase ? 'A' : 'a') + value - 10);
}

// At most the first 64 characters of the text, and "..." after them when the text is longer: the
// text a parse error quotes, so that a huge text cannot make a huge message.
std::string Excerpt(std::string_view text);

// Whether ',' is taken as a digit-group separator in the integer part of a double ("1,000.5").
enum class GroupSeparators { Refused, Allowed };

std::string FormatGeneral(double value, int significantDigits = 15);
// The shortest text that reads back as the same float ("4.99", "1e+38"; std::to_chars), with
// NaN, Infinity and -Infinity as above and never a negative zero.
std::string FormatShortest(float value);
std::string FormatFixed(double value, int decimals);

std::int32_t ParseInt32(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
double ParseDouble(std::string_view text, GroupSeparators groups = GroupSeparators::Refused);

std::optional<std::int32_t> TryParseInt32(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text, GroupSeparators groups = GroupSeparators::Refused);

}  // namespace Platform::Text
