#pragma once

// BigDouble: every amount of the game, held as a double mantissa and a 64-bit decimal exponent,
// value = mantissa x 10^exponent. Normalized values keep 1 <= |mantissa| < 10 with the sign in the
// mantissa; the (mantissa, exponent) constructor stores both unchanged, so a value that is not
// normalized can exist and every operation takes it by its two fields as they stand.
//
// - Ordering (<, >, <=, >=) is exact; every comparison with NaN is false.
// - Equality (==, !=, Equals) is tolerant and NOT symmetric: the mantissas must agree within 0.0001
//   in units of the RIGHT operand's exponent, so (1, -30) == Zero but not Zero == (1, -30).
// - A sum keeps the larger operand's mantissa to 14 decimals and drops an operand more than 17
//   decades smaller.
// - Arithmetic allocates nothing. A result whose exponent would leave the int64 range becomes an
//   infinity (or Zero, below the range) instead of wrapping around. Every infinite result is
//   (+-infinity, 0) and every NaN result the NaN constant; normalization always leaves
//   1 <= |mantissa| < 10 (a quotient that rounds to 10 is 1 in the next decade).
// - The text forms write the exact value of the normalized amount, rounded once; a mantissa that rounds
//   to 10 carries into the exponent. The text form (ToString, general format with 15 significant digits,
//   "1.5E+25") is also the stored form in every JSON document: a JSON string, a null reading as zero.
//   Every text ToString writes reads back to a value that writes the same text.
// - GetHashCode and std::hash hash the two fields as stored, so values that == calls equal can hash
//   differently: never key a hashed container by BigDouble.
//
// The static methods are the operations; the members of the same names (v.Floor(), v.Pow(n), a.Add(b))
// forward to them with the receiver as first argument.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "errors/Error.h"
#include "text/NumberText.h"

namespace Scripts::Utils::MathUtils {

class BigDouble final {
public:
    class PowersOf10;
    class BigNumber;

    static constexpr double Tolerance = 1e-18;
    static constexpr int MaxSignificantDigits = 17;
    static constexpr std::int64_t ExpLimit = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t DoubleExpMax = 308;
    static constexpr std::int64_t DoubleExpMin = -324;
    // The longest fixed text ("F" formats); a longer one is written in the exponential form instead.
    static constexpr std::int64_t MaxFixedLength = 4096;

    static const BigDouble Zero;
    static const BigDouble One;
    static const BigDouble NaN;
    static const BigDouble PositiveInfinity;
    static const BigDouble NegativeInfinity;

    // Zero.
    constexpr BigDouble() noexcept = default;
    // Stores both fields unchanged, without normalizing.
    constexpr BigDouble(double mantissa, std::int64_t exponent) noexcept : _mantissa(mantissa), _exponent(exponent) {}
    // NaN, the infinities and zero map to the special values; anything else is normalized.
    BigDouble(double value) noexcept;  // NOLINT(google-explicit-constructor): amounts mix freely with numbers
    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, double> && !std::is_same_v<T, bool>)
    BigDouble(T value) noexcept : BigDouble(static_cast<double>(value)) {}  // NOLINT(google-explicit-constructor)

    constexpr double Mantissa() const noexcept { return _mantissa; }
    constexpr std::int64_t Exponent() const noexcept { return _exponent; }

    static BigDouble Normalize(double mantissa, std::int64_t exponent) noexcept;
    BigDouble Normalize() const noexcept { return Normalize(_mantissa, _exponent); }
    // The nearest double; a value with a non-negative exponent within 1e-10 of a whole number comes back
    // whole (the text forms do not use it).
    double ToDouble() const noexcept;

    // Arithmetic.
    static BigDouble Add(BigDouble a, BigDouble b) noexcept;
    static BigDouble Subtract(BigDouble a, BigDouble b) noexcept { return Add(a, Negate(b)); }
    static BigDouble Multiply(BigDouble a, BigDouble b) noexcept;
    static BigDouble Divide(BigDouble a, BigDouble b) noexcept { return Multiply(a, Reciprocate(b)); }
    static BigDouble Reciprocate(BigDouble value) noexcept;
    static constexpr BigDouble Negate(BigDouble value) noexcept { return {-value._mantissa, value._exponent}; }
    static BigDouble Abs(BigDouble value) noexcept;
    // -1, 0 or 1 by the sign of the mantissa; ArithmeticError for NaN.
    static int Sign(BigDouble value);
    static BigDouble Max(BigDouble a, BigDouble b) noexcept;
    static BigDouble Min(BigDouble a, BigDouble b) noexcept;

    // Tests, by the mantissa alone.
    static bool IsNaN(BigDouble value) noexcept { return value._mantissa != value._mantissa; }
    static bool IsInfinity(BigDouble value) noexcept { return IsPositiveInfinity(value) || IsNegativeInfinity(value); }
    static bool IsPositiveInfinity(BigDouble value) noexcept { return value._mantissa == std::numeric_limits<double>::infinity(); }
    static bool IsNegativeInfinity(BigDouble value) noexcept { return value._mantissa == -std::numeric_limits<double>::infinity(); }
    // True when both are +infinity, both -infinity, or neither is infinite.
    static bool AreSameInfinity(BigDouble first, BigDouble second) noexcept;

    // Tolerant equality (see the top of this file); the operators == and != use it.
    bool Equals(BigDouble other) const noexcept { return TolerantlyEqual(*this, other); }
    // |this - other| <= Max(|this|, |other|) x tolerance, in BigDouble arithmetic.
    bool Equals(BigDouble other, double tolerance) const noexcept;
    // The ordering used by sorting: -1, 0 or 1.
    int CompareTo(BigDouble other) const noexcept;
    std::int32_t GetHashCode() const noexcept;

    // Rounding.
    static BigDouble Floor(BigDouble value) noexcept;
    static BigDouble Ceiling(BigDouble value) noexcept;
    static BigDouble Round(BigDouble value) noexcept;
    static BigDouble Truncate(BigDouble value) noexcept;

    // Functions returning double.
    static double Log10(BigDouble value) noexcept;
    static double AbsLog10(BigDouble value) noexcept;
    static double Ln(BigDouble value) noexcept;
    static double Log2(BigDouble value) noexcept;
    static double Log(BigDouble value, double base) noexcept;
    static double Log(BigDouble value, BigDouble base) noexcept { return Log(value, base.ToDouble()); }
    static double Asinh(BigDouble value) noexcept;
    static double Acosh(BigDouble value) noexcept;
    static double Atanh(BigDouble value) noexcept;

    // Functions returning BigDouble.
    static BigDouble Pow(BigDouble value, std::int64_t power) noexcept;
    static BigDouble Pow(BigDouble value, double power);
    static BigDouble Pow(BigDouble value, BigDouble power) { return Pow(value, power.ToDouble()); }
    template <std::integral I>
    static BigDouble Pow(BigDouble value, I power) noexcept {
        return Pow(value, static_cast<std::int64_t>(power));
    }
    static constexpr BigDouble Pow10(std::int64_t power) noexcept { return {1.0, power}; }
    static BigDouble Pow10(double power) noexcept;
    template <std::integral I>
    static constexpr BigDouble Pow10(I power) noexcept {
        return Pow10(static_cast<std::int64_t>(power));
    }
    static BigDouble Exp(BigDouble value);
    static BigDouble Sqrt(BigDouble value) noexcept;
    static BigDouble Cbrt(BigDouble value) noexcept;
    static BigDouble Sinh(BigDouble value);
    static BigDouble Cosh(BigDouble value);
    static BigDouble Tanh(BigDouble value);
    // Windschitl's approximation of the gamma function at value + 1 (not exact for small integers);
    // +infinity where the result leaves the exponent's range or value + 1 the double range.
    static BigDouble Factorial(BigDouble value);

    // Text. The format is "", "R", "G[n]", "E[n]" or "F[n]" (n up to 99); anything else is a FormatError.
    // "G" rounds to n (default 15) significant digits; "E" and "F" to the digits asked for but at most
    // 15 significant ones, the rest written as zeros; "F" rounds halves away from zero, the others to even.
    // A fixed text longer than MaxFixedLength characters is written as "E" (default digits) instead.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    // Room for every ToString text ("-9.99999999999999E-9223372036854775807" is the longest).
    using TextBuffer = std::array<char, 48>;
    // The ToString text written into the caller's buffer, without allocating; the view points into it.
    std::string_view ToString(TextBuffer& buffer) const noexcept;
    // The inverse of ToString: "1.5E+25", "12.5e3", "1,5" (a comma as the point), "NaN", "Infinity".
    // An exponent beyond int64 reads as an infinity (positive exponent) or Zero (negative), as arithmetic
    // saturates; so does one at the limits ToString writes as "Infinity" (ExpLimit) or "0" (-ExpLimit and
    // below). Plain digits beyond the double range (the fixed form up to MaxFixedLength) read as the same
    // digits with an exponent. FormatError on unreadable text (OverflowError for an exponent-form
    // mantissa beyond the double range).
    static BigDouble Parse(std::string_view text);

    // The same operations as members, the receiver first.
    BigDouble Abs() const noexcept { return Abs(*this); }
    BigDouble Negate() const noexcept { return Negate(*this); }
    int Sign() const { return Sign(*this); }
    BigDouble Floor() const noexcept { return Floor(*this); }
    BigDouble Round() const noexcept { return Round(*this); }
    BigDouble Ceiling() const noexcept { return Ceiling(*this); }
    BigDouble Truncate() const noexcept { return Truncate(*this); }
    BigDouble Add(BigDouble other) const noexcept { return Add(*this, other); }
    BigDouble Subtract(BigDouble other) const noexcept { return Subtract(*this, other); }
    BigDouble Multiply(BigDouble other) const noexcept { return Multiply(*this, other); }
    BigDouble Divide(BigDouble other) const noexcept { return Divide(*this, other); }
    BigDouble Reciprocate() const noexcept { return Reciprocate(*this); }
    BigDouble Max(BigDouble other) const noexcept { return Max(*this, other); }
    BigDouble Min(BigDouble other) const noexcept { return Min(*this, other); }
    double AbsLog10() const noexcept { return AbsLog10(*this); }
    double Log10() const noexcept { return Log10(*this); }
    double Log(double base) const noexcept { return Log(*this, base); }
    double Log(BigDouble base) const noexcept { return Log(*this, base); }
    double Log2() const noexcept { return Log2(*this); }
    double Ln() const noexcept { return Ln(*this); }
    BigDouble Exp() const { return Exp(*this); }
    BigDouble Sinh() const { return Sinh(*this); }
    BigDouble Cosh() const { return Cosh(*this); }
    BigDouble Tanh() const { return Tanh(*this); }
    double Asinh() const noexcept { return Asinh(*this); }
    double Acosh() const noexcept { return Acosh(*this); }
    double Atanh() const noexcept { return Atanh(*this); }
    BigDouble Pow(std::int64_t power) const noexcept { return Pow(*this, power); }
    BigDouble Pow(double power) const { return Pow(*this, power); }
    BigDouble Pow(BigDouble power) const { return Pow(*this, power); }
    template <std::integral I>
    BigDouble Pow(I power) const noexcept {
        return Pow(*this, static_cast<std::int64_t>(power));
    }
    BigDouble Factorial() const { return Factorial(*this); }
    BigDouble Sqrt() const noexcept { return Sqrt(*this); }
    BigDouble Cbrt() const noexcept { return Cbrt(*this); }
    // The square, Pow with the integer power 2.
    BigDouble Sqr() const noexcept { return Pow(*this, std::int64_t{2}); }

    friend BigDouble operator+(BigDouble a, BigDouble b) noexcept { return Add(a, b); }
    friend BigDouble operator-(BigDouble a, BigDouble b) noexcept { return Subtract(a, b); }
    friend BigDouble operator*(BigDouble a, BigDouble b) noexcept { return Multiply(a, b); }
    friend BigDouble operator/(BigDouble a, BigDouble b) noexcept { return Divide(a, b); }
    friend constexpr BigDouble operator-(BigDouble value) noexcept { return Negate(value); }
    BigDouble& operator+=(BigDouble other) noexcept { return *this = Add(*this, other); }
    BigDouble& operator-=(BigDouble other) noexcept { return *this = Subtract(*this, other); }
    BigDouble& operator*=(BigDouble other) noexcept { return *this = Multiply(*this, other); }
    BigDouble& operator/=(BigDouble other) noexcept { return *this = Divide(*this, other); }
    BigDouble& operator++() noexcept { return *this = Add(*this, BigDouble(1.0, 0)); }
    BigDouble& operator--() noexcept { return *this = Subtract(*this, BigDouble(1.0, 0)); }
    BigDouble operator++(int) noexcept {
        const BigDouble before = *this;
        ++*this;
        return before;
    }
    BigDouble operator--(int) noexcept {
        const BigDouble before = *this;
        --*this;
        return before;
    }

    friend bool operator<(BigDouble a, BigDouble b) noexcept { return Less(a, b); }
    friend bool operator>(BigDouble a, BigDouble b) noexcept { return Less(b, a); }
    friend bool operator<=(BigDouble a, BigDouble b) noexcept { return !IsNaN(a) && !IsNaN(b) && !Less(b, a); }
    friend bool operator>=(BigDouble a, BigDouble b) noexcept { return !IsNaN(a) && !IsNaN(b) && !Less(a, b); }
    friend bool operator==(BigDouble a, BigDouble b) noexcept { return TolerantlyEqual(a, b); }
    friend bool operator!=(BigDouble a, BigDouble b) noexcept { return !TolerantlyEqual(a, b); }

private:
    // The smallest positive double; |x| below it means x is +0 or -0.
    static constexpr double Epsilon = std::numeric_limits<double>::denorm_min();
    static constexpr bool IsZero(double x) noexcept { return (x < 0 ? -x : x) < Epsilon; }
    static constexpr bool IsFiniteDouble(double x) noexcept { return __builtin_fabs(x) <= std::numeric_limits<double>::max(); }

    // pow(10, k) as the double power function computes it, for k = PowFunctionLow .. PowFunctionHigh (0 at
    // the bottom and infinity at the top stand for every power beyond): the tolerant equality scales by
    // it. Filled at start-up by BigDouble.cpp; a comparison made before that (by another file's start-up
    // code) calls pow itself.
    static constexpr std::int64_t PowFunctionLow = -324;
    static constexpr std::int64_t PowFunctionHigh = 309;
    static double PowFunctionValues[PowFunctionHigh - PowFunctionLow + 1];
    static bool PowFunctionValuesReady;
    static double PowFunctionOf10Unready(std::int64_t power) noexcept;

    // pow(10, a - b), for any two exponents; the clamp without branches, as gaps beyond the table are
    // common among amounts far apart.
    static double PowFunctionOf10(std::int64_t a, std::int64_t b) noexcept {
        std::int64_t power = 0;
        if (__builtin_sub_overflow(a, b, &power)) {
            power = a > b ? PowFunctionHigh : PowFunctionLow;
        }
        power = power < PowFunctionLow ? PowFunctionLow : (power > PowFunctionHigh ? PowFunctionHigh : power);
        if (!PowFunctionValuesReady) [[unlikely]] {
            return PowFunctionOf10Unready(power);
        }
        return PowFunctionValues[power - PowFunctionLow];
    }

    // Equal exponents scale by pow(10, 0) = 1, so one formula serves every finite pair; an infinity
    // equals the same infinity only, and NaN nothing (neither passes the tolerance). Without branches,
    // as whether two amounts are close is as good as random.
    static bool TolerantlyEqual(BigDouble a, BigDouble b) noexcept {
        const double scaled = a._mantissa * PowFunctionOf10(a._exponent, b._exponent);
        const bool close = __builtin_fabs(scaled - b._mantissa) < 0.0001;
        const bool sameInfinity = a._mantissa == b._mantissa && !IsFiniteDouble(a._mantissa);
        return static_cast<bool>(static_cast<unsigned>(close) | static_cast<unsigned>(sameInfinity));
    }

    // Exact ordering a < b. NaN and the infinities take the slow path.
    static bool LessNonFinite(BigDouble a, BigDouble b) noexcept;
    static bool Less(BigDouble a, BigDouble b) noexcept {
        if (!(IsFiniteDouble(a._mantissa) && IsFiniteDouble(b._mantissa))) {
            return LessNonFinite(a, b);
        }
        if (a._mantissa == 0.0) {
            return b._mantissa > 0;
        }
        if (b._mantissa == 0.0) {
            return a._mantissa < 0;
        }
        if (a._exponent == b._exponent) {
            return a._mantissa < b._mantissa;
        }
        if (a._mantissa > 0) {
            return b._mantissa > 0 && a._exponent < b._exponent;
        }
        return b._mantissa > 0 || a._exponent > b._exponent;
    }

    double _mantissa = 0.0;
    std::int64_t _exponent = 0;
};

inline constexpr BigDouble BigDouble::Zero{0.0, 0};
inline constexpr BigDouble BigDouble::One{1.0, 0};
inline constexpr BigDouble BigDouble::NaN{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<std::int64_t>::min()};
inline constexpr BigDouble BigDouble::PositiveInfinity{std::numeric_limits<double>::infinity(), 0};
inline constexpr BigDouble BigDouble::NegativeInfinity{-std::numeric_limits<double>::infinity(), 0};

// The powers of ten 10^-323 .. 10^308, each the correctly rounded double of the text "1e<k>",
// a constant table. Normalization, addition and ToDouble take their powers from here.
class BigDouble::PowersOf10 final {
public:
    static constexpr int IndexOf0 = 323;
    static constexpr int Count = 632;

    // The whole table; entry i is 10^(i - IndexOf0).
    static const double* Powers() noexcept;
    // 10^power; IndexOutOfRangeError for a power outside -323..308.
    static double Lookup(std::int64_t power);
};

// The text forms behind ToString. The format provider of other platforms has no equivalent here:
// the text is always the invariant one. Each form normalizes first; places below 0 mean the default,
// above 99 are an ArgumentOutOfRangeError.
class BigDouble::BigNumber final {
public:
    // FormatError "Unknown string format '<c>'" for an unknown specifier, a non-printing c as \xNN.
    static std::string FormatBigDouble(BigDouble value, std::string_view format);
    // The specifier letter as written, with digits its number (-1 when absent): "" gives 'R', "G3" gives
    // 'G' with 3, "F123" or "1F" are invalid and give '\0'.
    static char ParseFormatSpecifier(std::string_view format, int& digits);
    static std::string FormatGeneral(BigDouble value, int places);
    static std::string FormatExponential(BigDouble value, int places);
    static std::string FormatFixed(BigDouble value, int places);
};

std::ostream& operator<<(std::ostream& stream, const BigDouble& value);

// The saved text of an amount, as a value and as a dictionary key: the ToString text, so an infinity is
// "Infinity" or "-Infinity" and reads back. A NaN amount is never meant and must not cost a save: it is
// written "0" with an error log, and the text "NaN" reads as Zero with a warning. A bad text is a
// FormatError.
std::string ToJsonKey(const BigDouble& value);
void FromJsonKey(std::string_view text, BigDouble& out);
// The saved text written into the caller's buffer, without allocating: what the save writer calls.
std::string_view ToJsonText(const BigDouble& value, BigDouble::TextBuffer& buffer);

// JSON (nlohmann::json and ordered_json): written as the saved text (above) in a JSON string. A string
// is read as the saved text, a null reads as Zero, a number through its own text; any other kind, or
// text that does not parse, is a FormatError.
template <typename BasicJsonType, typename T>
    requires std::same_as<T, BigDouble>
void to_json(BasicJsonType& json, const T& value) {
    json = ToJsonKey(value);
}

template <typename BasicJsonType, typename T>
    requires std::same_as<T, BigDouble>
void from_json(const BasicJsonType& json, T& value) {
    if (json.is_null()) {
        value = BigDouble::Zero;
    } else if (json.is_string()) {
        FromJsonKey(json.template get_ref<const typename BasicJsonType::string_t&>(), value);
    } else if (json.is_number_unsigned()) {
        FromJsonKey(std::to_string(json.template get<std::uint64_t>()), value);
    } else if (json.is_number_integer()) {
        FromJsonKey(std::to_string(json.template get<std::int64_t>()), value);
    } else if (json.is_number_float()) {
        FromJsonKey(Platform::Text::FormatGeneral(json.template get<double>()), value);
    } else {
        throw Platform::FormatError(std::string("A big number must be a JSON string, not ") + json.type_name() + ".");
    }
}

}  // namespace Scripts::Utils::MathUtils

template <>
struct std::hash<Scripts::Utils::MathUtils::BigDouble> {
    // The hash of the two fields as stored: never key a hashed container by BigDouble (see the top).
    std::size_t operator()(const Scripts::Utils::MathUtils::BigDouble& value) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
    }
};

// fmt and Platform::Text::Format: "{0}" is the ToString text, "{0:F2}" the text of that format.
template <>
struct fmt::formatter<Scripts::Utils::MathUtils::BigDouble> {
    constexpr auto parse(fmt::format_parse_context& context) {
        auto end = context.begin();
        while (end != context.end() && *end != '}') {
            ++end;
        }
        _format = std::string_view(context.begin(), static_cast<std::size_t>(end - context.begin()));
        return end;
    }

    template <typename FormatContext>
    auto format(const Scripts::Utils::MathUtils::BigDouble& value, FormatContext& context) const {
        const std::string text = value.ToString(_format);
        return std::copy(text.begin(), text.end(), context.out());
    }

private:
    std::string_view _format;
};
