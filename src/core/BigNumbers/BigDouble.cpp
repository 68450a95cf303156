#include "BigNumbers/BigDouble.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ostream>

namespace Scritps::Utils::MathUtils {
namespace {

// Exponent arithmetic is done one size up, so that sums and products of two int64 exponents are exact;
// Fit then turns a result outside the int64 range into an infinity or zero instead of wrapping.
using WideExponent = __int128;

constexpr double Epsilon = std::numeric_limits<double>::denorm_min();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

bool IsZero(double x) { return std::fabs(x) < Epsilon; }
bool IsInteger(double x) { return IsZero(std::fabs(std::fmod(x, 1.0))); }
bool AreEqual(double a, double b) { return std::fabs(a - b) < BigDouble::Tolerance; }

// A double converted to int64, saturating at the ends of the range; NaN gives the smallest int64.
std::int64_t ToInt64(double x) {
    if (std::isnan(x) || x < -0x1p63) {
        return Int64Min;
    }
    if (x >= 0x1p63) {
        return Int64Max;
    }
    return static_cast<std::int64_t>(x);
}

// A whole double as a wide exponent, clamped far outside the int64 range (Fit still sees it as out of range).
WideExponent ToWide(double x) {
    if (std::isnan(x)) {
        return Int64Min;
    }
    return static_cast<WideExponent>(std::clamp(x, -0x1p100, 0x1p100));
}

// The correctly rounded 10^k for k = -323..308, and one +infinity past the top so that the decade search
// needs no bounds check. A constant table: no start-up work and no initialization order to respect.
constexpr double PowerTable[BigDouble::PowersOf10::Count + 1] = {
#include "BigNumbers/PowersOf10Table.inc"
    Inf,
};
static_assert(PowerTable[BigDouble::PowersOf10::IndexOf0] == 1.0 && PowerTable[BigDouble::PowersOf10::Count - 1] == 1e308);

// 10^power for a power known to lie in -323..308.
double PowerOf10(std::int64_t power) noexcept { return PowerTable[power + BigDouble::PowersOf10::IndexOf0]; }

// What the double power function gives for 10^k, for the tolerant equality, which scales by pow(10, k)
// (it differs from the correctly rounded table at a few k, 23 among them). Filled once at start-up so that
// == costs a multiplication, not a pow call; one entry below the table (where pow gives 0) and one above
// (infinity) stand for every power beyond. Plain zero-initialized storage: a comparison made by another
// file's start-up code before the fill calls pow itself.
constexpr std::int64_t PowLow = -BigDouble::PowersOf10::IndexOf0 - 1;
constexpr std::int64_t PowHigh = BigDouble::PowersOf10::Count - BigDouble::PowersOf10::IndexOf0;
double PowFunctionValues[PowHigh - PowLow + 1];
bool PowFunctionValuesReady = false;

bool FillPowFunctionValues() {
    for (std::int64_t power = PowLow; power <= PowHigh; ++power) {
        PowFunctionValues[power - PowLow] = std::pow(10.0, static_cast<double>(power));
    }
    return PowFunctionValuesReady = true;
}

[[maybe_unused]] const bool PowFunctionValuesFilled = FillPowFunctionValues();

// pow(10, a - b) as the double power function computes it, for any two exponents.
double PowFunctionOf10(std::int64_t a, std::int64_t b) noexcept {
    std::int64_t power = 0;
    if (__builtin_sub_overflow(a, b, &power)) {
        power = a > b ? PowHigh : PowLow;
    }
    power = power < PowLow ? PowLow : (power > PowHigh ? PowHigh : power);
    if (!PowFunctionValuesReady) [[unlikely]] {
        return std::pow(10.0, static_cast<double>(power));
    }
    return PowFunctionValues[power - PowLow];
}

// floor(log10(x)) for a finite x > 0, exactly as the library logarithm gives it. The decade comes from
// the binary exponent and the table; only values within a hair of a power of ten, where the rounding of
// log10 decides, take the logarithm itself.
std::int64_t FloorLog10(double x) noexcept {
    const auto biased = static_cast<int>(std::bit_cast<std::uint64_t>(x) >> 52);
    if (biased == 0) {
        return static_cast<std::int64_t>(std::floor(std::log10(x)));  // subnormal
    }
    // 2^b <= x < 2^(b+1), so the decade is floor(b log10 2) or one more.
    std::int64_t k = ((biased - 1023) * 78913) >> 18;
    const double* powers = PowerTable + BigDouble::PowersOf10::IndexOf0;
    k += x >= powers[k + 1];  // the entry past the top is +infinity
    constexpr double band = 1e-9;
    if (x < powers[k] * (1 + band) || x > powers[k + 1] * (1 - band)) {
        return static_cast<std::int64_t>(std::floor(std::log10(x)));
    }
    return k;
}

BigDouble Fit(double mantissa, WideExponent exponent) noexcept {
    if (exponent > Int64Max) {
        return mantissa > 0 ? BigDouble::PositiveInfinity : BigDouble::NegativeInfinity;
    }
    if (exponent < Int64Min) {
        return BigDouble::Zero;
    }
    return {mantissa, static_cast<std::int64_t>(exponent)};
}

BigDouble NormalizeWide(double mantissa, WideExponent exponent) noexcept {
    if (mantissa >= 1 && mantissa < 10) {
        return Fit(mantissa, exponent);
    }
    if (!std::isfinite(mantissa)) {
        // NaN or infinite whatever the exponent; keep it as the int64 sum would have left it.
        return {mantissa, static_cast<std::int64_t>(exponent)};
    }
    if (IsZero(mantissa)) {
        return BigDouble::Zero;
    }
    const std::int64_t shift = FloorLog10(std::fabs(mantissa));
    // Below 10^-323 the power itself is not representable: scale by ten first.
    const double scaled = shift == -324 ? mantissa * 10 / (2 * Epsilon) : mantissa / PowerOf10(shift);
    return Fit(scaled, exponent + shift);
}

// The double ordering used by sorting: NaN below every number and equal to NaN.
int CompareDoubles(double a, double b) {
    if (a < b) {
        return -1;
    }
    if (a > b) {
        return 1;
    }
    if (a == b) {
        return 0;
    }
    if (std::isnan(a)) {
        return std::isnan(b) ? 0 : -1;
    }
    return 1;
}

bool IsTen(BigDouble value) { return value.Exponent() == 1 && std::fabs(value.Mantissa() - 1) < Epsilon; }

// "." and the given number of zeros, or nothing for no places.
std::string PointAndZeros(int places) {
    std::string text;
    if (places > 0) {
        text.reserve(static_cast<std::size_t>(places) + 1);
        text += '.';
        text.append(static_cast<std::size_t>(places), '0');
    }
    return text;
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t shown = 64;
    std::string quoted = "\"" + std::string(text.substr(0, shown));
    return quoted + (text.size() > shown ? "...\"" : "\"");
}

}  // namespace

// ----- Powers of ten -----

const double* BigDouble::PowersOf10::Powers() noexcept { return PowerTable; }

double BigDouble::PowersOf10::Lookup(std::int64_t power) {
    if (power < -IndexOf0 || power >= Count - IndexOf0) {
        throw Platform::IndexOutOfRangeError("Index was outside the bounds of the array.");
    }
    return PowerOf10(power);
}

// ----- Construction and conversion -----

BigDouble::BigDouble(double value) noexcept {
    if (std::isnan(value)) {
        *this = NaN;
    } else if (std::isinf(value)) {
        *this = value > 0 ? PositiveInfinity : NegativeInfinity;
    } else if (IsZero(value)) {
        *this = Zero;
    } else {
        *this = NormalizeWide(value, 0);
    }
}

BigDouble BigDouble::Normalize(double mantissa, std::int64_t exponent) noexcept { return NormalizeWide(mantissa, exponent); }

double BigDouble::ToDouble() const noexcept {
    if (IsNaN(*this)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (_exponent > DoubleExpMax) {
        return _mantissa > 0 ? Inf : -Inf;
    }
    if (_exponent < DoubleExpMin) {
        return 0.0;
    }
    if (_exponent == DoubleExpMin) {
        return _mantissa > 0 ? Epsilon : -Epsilon;
    }
    const double result = _mantissa * PowerOf10(_exponent);
    if (!std::isfinite(result) || _exponent < 0) {
        return result;
    }
    // Whole numbers come back whole when the product missed them by rounding.
    const double whole = std::nearbyint(result);
    return std::fabs(whole - result) < 1e-10 ? whole : result;
}

// ----- Arithmetic -----

BigDouble BigDouble::Add(BigDouble a, BigDouble b) noexcept {
    if (IsZero(a._mantissa)) {
        return b;
    }
    if (IsZero(b._mantissa)) {
        return a;
    }
    if (!std::isfinite(a._mantissa) || !std::isfinite(b._mantissa)) {
        return BigDouble(a._mantissa + b._mantissa);
    }
    const bool aIsBig = a._exponent >= b._exponent;
    const BigDouble big = aIsBig ? a : b;
    const BigDouble small = aIsBig ? b : a;
    const WideExponent gap = WideExponent{big._exponent} - small._exponent;
    if (gap > MaxSignificantDigits) {
        return big;
    }
    // The larger mantissa to 14 decimals, halves to even.
    const double sum = (small._mantissa * 1e14) * PowerOf10(-static_cast<std::int64_t>(gap)) + big._mantissa * 1e14;
    return NormalizeWide(std::nearbyint(sum), WideExponent{big._exponent} - 14);
}

BigDouble BigDouble::Multiply(BigDouble a, BigDouble b) noexcept {
    return NormalizeWide(a._mantissa * b._mantissa, WideExponent{a._exponent} + b._exponent);
}

BigDouble BigDouble::Reciprocate(BigDouble value) noexcept { return NormalizeWide(1 / value._mantissa, -WideExponent{value._exponent}); }

BigDouble BigDouble::Abs(BigDouble value) noexcept { return {std::fabs(value._mantissa), value._exponent}; }

int BigDouble::Sign(BigDouble value) {
    if (IsNaN(value)) {
        throw Platform::ArithmeticError("Function does not accept floating point Not-a-Number values.");
    }
    return value._mantissa > 0 ? 1 : (value._mantissa < 0 ? -1 : 0);
}

BigDouble BigDouble::Max(BigDouble a, BigDouble b) noexcept {
    if (IsNaN(a) || IsNaN(b)) {
        return NaN;
    }
    return a > b ? a : b;
}

BigDouble BigDouble::Min(BigDouble a, BigDouble b) noexcept {
    if (IsNaN(a) || IsNaN(b)) {
        return NaN;
    }
    return a > b ? b : a;
}

bool BigDouble::AreSameInfinity(BigDouble first, BigDouble second) noexcept {
    return (IsPositiveInfinity(first) && IsPositiveInfinity(second)) ||
           (IsNegativeInfinity(first) && IsNegativeInfinity(second)) || (!IsInfinity(first) && !IsInfinity(second));
}

bool BigDouble::LessNonFinite(BigDouble a, BigDouble b) noexcept {
    // An infinity lies beyond every finite value whatever the exponents; NaN orders with nothing.
    return !IsNaN(a) && !IsNaN(b) && a._mantissa < b._mantissa;
}

// ----- Equality, comparison, hash -----

bool BigDouble::TolerantlyEqual(BigDouble a, BigDouble b) noexcept {
    if (IsFiniteDouble(a._mantissa) && IsFiniteDouble(b._mantissa)) {
        double scaled = a._mantissa;
        if (a._exponent != b._exponent) {
            scaled = a._mantissa * PowFunctionOf10(a._exponent, b._exponent);
        }
        return std::fabs(scaled - b._mantissa) < 0.0001;
    }
    // NaN equals nothing; an infinity equals the same infinity only.
    return !IsNaN(a) && !IsNaN(b) && a._mantissa == b._mantissa;
}

bool BigDouble::Equals(BigDouble other, double tolerance) const noexcept {
    if (IsNaN(*this) || IsNaN(other) || !AreSameInfinity(*this, other)) {
        return false;
    }
    return Abs(*this - other) <= Max(Abs(*this), Abs(other)) * BigDouble(tolerance);
}

int BigDouble::CompareTo(BigDouble other) const noexcept {
    if (IsZero(_mantissa) || IsZero(other._mantissa) || !std::isfinite(_mantissa) || !std::isfinite(other._mantissa)) {
        return CompareDoubles(_mantissa, other._mantissa);
    }
    if (_mantissa > 0 && other._mantissa < 0) {
        return 1;
    }
    if (_mantissa < 0 && other._mantissa > 0) {
        return -1;
    }
    const int byExponent = _exponent > other._exponent ? 1 : (_exponent < other._exponent ? -1 : 0);
    if (byExponent != 0) {
        return _mantissa > 0 ? byExponent : -byExponent;
    }
    return CompareDoubles(_mantissa, other._mantissa);
}

std::int32_t BigDouble::GetHashCode() const noexcept {
    const auto fold = [](std::uint64_t bits) { return static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32); };
    const std::uint32_t mantissaHash = _mantissa == 0.0 ? 0u : fold(std::bit_cast<std::uint64_t>(_mantissa));
    const std::uint32_t exponentHash = fold(static_cast<std::uint64_t>(_exponent));
    return static_cast<std::int32_t>((mantissaHash * 397u) ^ exponentHash);
}

// ----- Rounding -----

BigDouble BigDouble::Floor(BigDouble value) noexcept {
    if (IsNaN(value)) {
        return value;
    }
    if (value._exponent <= -2) {
        return value._mantissa >= 0 ? Zero : BigDouble(-1.0, 0);
    }
    if (value._exponent < MaxSignificantDigits) {
        return BigDouble(std::floor(value.ToDouble()));
    }
    return value;
}

BigDouble BigDouble::Ceiling(BigDouble value) noexcept {
    if (IsNaN(value)) {
        return value;
    }
    if (value._exponent <= -2) {
        return value._mantissa > 0 ? One : Zero;
    }
    if (value._exponent < MaxSignificantDigits) {
        return BigDouble(std::ceil(value.ToDouble()));
    }
    return value;
}

BigDouble BigDouble::Truncate(BigDouble value) noexcept {
    if (IsNaN(value)) {
        return value;
    }
    if (value._exponent < 0) {
        return Zero;
    }
    if (value._exponent < MaxSignificantDigits) {
        return BigDouble(std::trunc(value.ToDouble()));
    }
    return value;
}

BigDouble BigDouble::Round(BigDouble value) noexcept {
    if (IsNaN(value)) {
        return value;
    }
    if (value._exponent <= -2) {
        return Zero;
    }
    const BigDouble floor = Floor(value);
    return value - floor >= BigDouble(0.5) ? floor + BigDouble(1.0) : floor;
}

// ----- Logarithms -----

double BigDouble::Log10(BigDouble value) noexcept { return static_cast<double>(value._exponent) + std::log10(value._mantissa); }

double BigDouble::AbsLog10(BigDouble value) noexcept {
    return static_cast<double>(value._exponent) + std::log10(std::fabs(value._mantissa));
}

double BigDouble::Ln(BigDouble value) noexcept { return Log10(value) * 2.302585092994046; }

double BigDouble::Log2(BigDouble value) noexcept { return Log10(value) * 3.321928094887362; }

double BigDouble::Log(BigDouble value, double base) noexcept {
    if (IsZero(base)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return (2.302585092994046 / std::log(base)) * Log10(value);
}

double BigDouble::Asinh(BigDouble value) noexcept { return Ln(value + Sqrt(Pow(value, std::int64_t{2}) + BigDouble(1.0))); }

double BigDouble::Acosh(BigDouble value) noexcept { return Ln(value + Sqrt(Pow(value, std::int64_t{2}) - BigDouble(1.0))); }

double BigDouble::Atanh(BigDouble value) noexcept {
    if (Abs(value) >= BigDouble(1.0)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return 0.5 * Ln((BigDouble(1.0) + value) / (BigDouble(1.0) - value));
}

// ----- Powers -----

BigDouble BigDouble::Pow10(double power) noexcept {
    if (IsInteger(power)) {
        return Fit(1.0, ToWide(power));
    }
    return NormalizeWide(std::pow(10.0, std::fmod(power, 1.0)), ToWide(std::trunc(power)));
}

BigDouble BigDouble::Pow(BigDouble value, std::int64_t power) noexcept {
    if (IsTen(value)) {
        return {1.0, power};
    }
    return NormalizeWide(std::pow(value._mantissa, static_cast<double>(power)), WideExponent{value._exponent} * power);
}

BigDouble BigDouble::Pow(BigDouble value, double power) {
    const bool integral = IsInteger(power);
    if (value < BigDouble(0.0) && !integral) {
        return NaN;
    }
    if (IsTen(value) && integral) {
        return Pow10(power);
    }

    const double exponent = static_cast<double>(value._exponent) * power;
    if (IsInteger(exponent) && std::isfinite(exponent) && std::fabs(exponent) < 9.223372036854776E18) {
        const double mantissa = std::pow(value._mantissa, power);
        if (std::isfinite(mantissa)) {
            return Normalize(mantissa, static_cast<std::int64_t>(exponent));
        }
    }
    // Through the logarithm: the whole part of the exponent product kept apart.
    const double whole = std::trunc(exponent);
    const double rest = exponent - whole;
    const double mantissa = std::pow(10.0, std::log10(value._mantissa) * power + rest);
    if (std::isfinite(mantissa)) {
        return NormalizeWide(mantissa, ToWide(whole));
    }
    if (IsNaN(value)) {
        return NaN;
    }
    const BigDouble magnitude = Pow10(AbsLog10(value) * power);
    return Sign(value) == -1 && AreEqual(std::fmod(power, 2.0), 1.0) ? Negate(magnitude) : magnitude;
}

BigDouble BigDouble::Exp(BigDouble value) { return Pow(BigDouble(2.718281828459045), value); }

BigDouble BigDouble::Sqrt(BigDouble value) noexcept {
    if (value._mantissa < 0) {
        return NaN;
    }
    const std::int64_t half = ToInt64(std::floor(static_cast<double>(value._exponent) * 0.5));
    if ((value._exponent & 1) != 0) {
        return Normalize(std::sqrt(value._mantissa) * 3.16227766016838, half);
    }
    return Normalize(std::sqrt(value._mantissa), half);
}

BigDouble BigDouble::Cbrt(BigDouble value) noexcept {
    std::int64_t third = value._exponent / 3;
    if (value._exponent % 3 < 0) {
        --third;
    }
    const std::int64_t rest = value._exponent - 3 * third;
    const double factor = rest == 0 ? 1.0 : (rest == 1 ? 2.154434690031884 : 4.641588833612779);
    const double sign = value._mantissa < 0 ? -1.0 : 1.0;
    return Normalize(sign * std::pow(std::fabs(value._mantissa), 0.3333333333333333) * factor, third);
}

BigDouble BigDouble::Sinh(BigDouble value) { return (Exp(value) - Exp(-value)) / BigDouble(2.0); }

BigDouble BigDouble::Cosh(BigDouble value) { return (Exp(value) + Exp(-value)) / BigDouble(2.0); }

BigDouble BigDouble::Tanh(BigDouble value) { return Sinh(value) / Cosh(value); }

BigDouble BigDouble::Factorial(BigDouble value) {
    const double n = value.ToDouble() + 1;
    const double s = std::sqrt(1 / (810 * std::pow(n, 6.0)) + n * std::sinh(1 / n));
    return Pow(BigDouble((n / 2.718281828459045) * s), n) * BigDouble(std::sqrt(6.283185307179586 / n));
}

// ----- Text -----

std::string BigDouble::ToString() const { return BigNumber::FormatBigDouble(*this, {}); }

std::string BigDouble::ToString(std::string_view format) const { return BigNumber::FormatBigDouble(*this, format); }

BigDouble BigDouble::Parse(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    const std::size_t e = lower.find('e');
    if (e != std::string::npos) {
        // Mantissa and exponent; anything after a second 'e' is ignored.
        const std::string_view all(lower);
        const std::string_view mantissaText = all.substr(0, e);
        const std::string_view rest = all.substr(e + 1);
        const std::string_view exponentText = rest.substr(0, rest.find('e'));
        const double mantissa = Platform::Text::ParseDouble(mantissaText, Platform::Text::GroupSeparators::Allowed);
        const std::int64_t exponent = Platform::Text::ParseInt64(exponentText);
        return Normalize(mantissa, exponent);
    }
    if (text == "NaN") {
        return NaN;
    }
    std::string pointed(text);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    const double value = Platform::Text::ParseDouble(pointed);
    if (std::isnan(value)) {
        throw Platform::ArgumentError("Invalid argument: " + pointed);
    }
    return BigDouble(value);
}

std::ostream& operator<<(std::ostream& stream, const BigDouble& value) { return stream << value.ToString(); }

std::string ToJsonKey(const BigDouble& value) { return value.ToString(); }

void FromJsonKey(std::string_view text, BigDouble& out) {
    try {
        out = BigDouble::Parse(text);
    } catch (const Platform::Error& error) {
        throw Platform::FormatError("Invalid big number " + Quoted(text) + ": " + error.Message());
    }
}

// ----- Format specifiers -----

char BigDouble::BigNumber::ParseFormatSpecifier(std::string_view format, int& digits) {
    digits = -1;
    if (format.empty()) {
        return 'R';
    }
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) {
        return '\0';
    }
    std::size_t taken = 1;
    if (format.size() > 1 && format[1] >= '0' && format[1] <= '9') {
        digits = format[1] - '0';
        taken = 2;
        while (taken < format.size() && format[taken] >= '0' && format[taken] <= '9' && digits <= 9) {
            digits = digits * 10 + (format[taken] - '0');
            ++taken;
        }
    }
    if (taken != format.size()) {
        digits = -1;
        return '\0';
    }
    return letter;
}

std::string BigDouble::BigNumber::FormatBigDouble(BigDouble value, std::string_view format) {
    if (IsNaN(value)) {
        return "NaN";
    }
    // Infinite mantissas write as the infinity whatever their exponent, so that the text reads back.
    if (value._exponent == ExpLimit || IsInfinity(value)) {
        return value._mantissa > 0 ? "Infinity" : "-Infinity";
    }
    int digits = -1;
    const char specifier = ParseFormatSpecifier(format, digits);
    switch (specifier) {
        case 'E':
            return FormatExponential(value, digits);
        case 'F':
            return FormatFixed(value, digits);
        case 'G':
        case 'R':
            return FormatGeneral(value, digits);
        default:
            throw Platform::FormatError(std::string("Unknown string format '") + specifier + "'");
    }
}

std::string BigDouble::BigNumber::FormatGeneral(BigDouble value, int places) {
    if (value._exponent <= -ExpLimit || IsZero(value._mantissa)) {
        return "0";
    }
    const int digits = places > 0 ? places : 15;
    if (value._exponent >= -6 && value._exponent <= 20) {
        return Platform::Text::FormatGeneral(value.ToDouble(), digits);
    }
    return Platform::Text::FormatGeneral(value._mantissa, digits) + (value._exponent >= 0 ? "E+" : "E") +
           std::to_string(value._exponent);
}

std::string BigDouble::BigNumber::FormatExponential(BigDouble value, int places) {
    if (value._exponent <= -ExpLimit || IsZero(value._mantissa)) {
        std::string text = "0";
        text += PointAndZeros(places);
        return text += "E+0";
    }
    const int length = places >= 0 ? places + 1 : MaxSignificantDigits + 1;
    // One integer digit: normalize first, and move a mantissa that rounds up to 10 into the next decade.
    value = value.Normalize();
    if (IsInfinity(value)) {
        return value._mantissa > 0 ? "Infinity" : "-Infinity";
    }
    double mantissa = value._mantissa;
    std::int64_t exponent = value._exponent;
    if (std::fabs(mantissa) < 1) {
        mantissa *= 10;
        --exponent;
    }
    double rounded = std::nearbyint(mantissa * std::pow(10.0, length - 1)) * std::pow(10.0, 1 - length);
    if (std::fabs(rounded) >= 10 && exponent < ExpLimit) {
        rounded /= 10;
        ++exponent;
    }
    std::string text = Platform::Text::FormatFixed(rounded, length - 1);
    if (places < 0 && text != "0") {
        while (!text.empty() && (text.back() == '0' || text.back() == '.')) {
            text.pop_back();
        }
    }
    return text + (exponent >= 0 ? "E+" : "E") + std::to_string(exponent);
}

std::string BigDouble::BigNumber::FormatFixed(BigDouble value, int places) {
    if (places < 0) {
        places = MaxSignificantDigits;
    }
    const std::string decimals = PointAndZeros(places);
    if (value._exponent <= -ExpLimit || IsZero(value._mantissa)) {
        return std::string("0").append(decimals);
    }
    if (value._exponent >= MaxSignificantDigits) {
        // The mantissa's digits with the point moved right by the exponent; the sign is not a digit.
        const BigDouble normalized = value.Normalize();
        if (IsInfinity(normalized)) {
            return normalized._mantissa > 0 ? "Infinity" : "-Infinity";
        }
        std::string mantissa = Platform::Text::FormatGeneral(std::fabs(normalized._mantissa));
        const std::size_t point = mantissa.find('.');
        const std::size_t integerDigits = point == std::string::npos ? mantissa.size() : point;
        mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
        const auto length = static_cast<std::size_t>(normalized._exponent) + integerDigits;
        if (mantissa.size() < length) {
            mantissa.append(length - mantissa.size(), '0');
        }
        std::string text = normalized._mantissa < 0 ? "-" : "";
        return text.append(mantissa).append(decimals);
    }
    return Platform::Text::FormatFixed(value.ToDouble(), places);
}

}  // namespace Scritps::Utils::MathUtils
