#include "BigNumbers/BigDouble.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>

#include "Utils/Logger/Log.h"
#include "log/Log.h"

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

// The decade of a normal x > 0: the k with 10^k <= x < 10^(k+1), the powers being the table's doubles.
// The binary exponent b gives floor(b log10 2) exactly over the whole double range, and x lies in
// [2^b, 2^(b+1)), so the decade is that or one more.
std::int64_t DecadeOf(double x) noexcept {
    const double* powers = PowerTable + BigDouble::PowersOf10::IndexOf0;
    const int b = static_cast<int>(std::bit_cast<std::uint64_t>(x) >> 52) - 1023;
    std::int64_t k = (b * 78913) >> 18;
    k += x >= powers[k + 1];  // the entry past the top is +infinity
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
        // Whatever the exponent: the NaN constant, or an infinity with exponent 0.
        if (std::isnan(mantissa)) {
            return BigDouble::NaN;
        }
        return mantissa > 0 ? BigDouble::PositiveInfinity : BigDouble::NegativeInfinity;
    }
    if (IsZero(mantissa)) {
        return BigDouble::Zero;
    }
    const double magnitude = std::fabs(mantissa);
    if (magnitude < std::numeric_limits<double>::min()) [[unlikely]] {
        // Subnormal: the table's powers are too coarse down there, so scale into the normal range first.
        // The smallest double, below the table, is 5 x 10^-324.
        if (magnitude < 2 * Epsilon) {
            return Fit(mantissa > 0 ? 5.0 : -5.0, exponent - 324);
        }
        return NormalizeWide(mantissa * 1e300, exponent - 300);
    }
    const std::int64_t shift = DecadeOf(magnitude);
    const double scaled = mantissa / PowerOf10(shift);
    if (std::fabs(scaled) >= 10) {
        // A hair below the next power of ten the quotient rounds to 10: that is 1 in the next decade.
        return Fit(scaled > 0 ? 1.0 : -1.0, exponent + shift + 1);
    }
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

// "0", with a point and the given number of zeros when there are places.
std::string ZeroText(int places) {
    std::string text = "0";
    if (places > 0) {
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

// The character itself when printable, else \xNN, so that a message shows it whole.
std::string Printable(char c) {
    if (c >= ' ' && c <= '~') {
        return std::string(1, c);
    }
    return fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
}

// ----- Text: one rounding from the exact value -----

// Significant digits the exponential and fixed forms keep; further requested digits are zeros.
constexpr int KeptDigits = 15;

enum class Ties { ToEven, AwayFromZero };

// The exact decimal digits of a finite double 1e-100 <= x < 1e21, without leading zeros, and the power of
// ten of the first. A double has at most 52 - ilogb(x) binary places, so that many decimals write it
// exactly (at most 385 here).
struct ExactDecimal {
    char digits[512];
    int count = 0;
    std::int64_t exponent = 0;
};

ExactDecimal ExactDigits(double magnitude) {
    ExactDecimal exact;
    char text[sizeof exact.digits];
    const int places = std::max(0, 52 - std::ilogb(magnitude));
    char* end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, places).ptr;
    const char* point = std::find(text, end, '.');
    const char* first = std::find_if(text, end, [](char c) { return c != '0' && c != '.'; });
    exact.exponent = first < point ? point - first - 1 : point - first;
    for (const char* p = first; p != end; ++p) {
        if (*p != '.') {
            exact.digits[exact.count++] = *p;
        }
    }
    return exact;
}

// A finite nonzero amount rounded once from exact digits: the kept digits without trailing zeros (none
// when it rounded to zero) and the power of ten of the first one, after any carry (9.9996 at 3 digits
// is "1" at 1). `kept` is -1 .. 17; 0 rounds to one unit of the next decade or to nothing.
struct RoundedDecimal {
    bool negative = false;
    std::int64_t exponent = 0;
    char digits[BigDouble::MaxSignificantDigits + 1] = {};
    int count = 0;
};

RoundedDecimal RoundOnce(const ExactDecimal& exact, int kept, Ties ties) {
    RoundedDecimal rounded;
    rounded.exponent = exact.exponent;
    if (kept < 0) {
        return rounded;
    }
    const char* end = exact.digits + exact.count;
    const char next = kept < exact.count ? exact.digits[kept] : '0';
    const bool beyond = kept + 1 < exact.count && std::any_of(exact.digits + kept + 1, end, [](char c) { return c != '0'; });
    const bool odd = kept > 0 && kept <= exact.count && (exact.digits[kept - 1] - '0') % 2 == 1;
    const bool up = next > '5' || (next == '5' && (beyond || ties == Ties::AwayFromZero || odd));
    rounded.count = std::min(kept, exact.count);
    std::copy(exact.digits, exact.digits + rounded.count, rounded.digits);
    if (up) {
        int i = rounded.count;
        while (i > 0 && rounded.digits[i - 1] == '9') {
            rounded.digits[--i] = '0';
        }
        if (i == 0) {
            rounded.digits[0] = '1';
            rounded.count = std::max(rounded.count, 1);
            ++rounded.exponent;
        } else {
            ++rounded.digits[i - 1];
        }
    }
    while (rounded.count > 0 && rounded.digits[rounded.count - 1] == '0') {
        --rounded.count;
    }
    return rounded;
}

// A normalized nonzero amount rounded once to `kept` significant digits of its mantissa's exact value.
RoundedDecimal RoundMantissa(BigDouble value, int kept, Ties ties) {
    RoundedDecimal rounded = RoundOnce(ExactDigits(std::fabs(value.Mantissa())), kept, ties);
    rounded.negative = value.Mantissa() < 0;
    rounded.exponent += value.Exponent();
    return rounded;
}

// The double of a normalized amount with an exponent in -323..308, without ToDouble's whole-number snap.
double PlainDouble(BigDouble value) { return value.Mantissa() * PowerOf10(value.Exponent()); }

// The digits placed by their powers of ten: every integer digit (a "0" when there is none), then a point
// and `decimals` digits, missing ones as zeros.
void AppendPositional(std::string& text, const RoundedDecimal& value, std::int64_t exponent, int decimals) {
    const auto digitAt = [&](std::int64_t power) {
        const std::int64_t index = exponent - power;
        return index >= 0 && index < value.count ? value.digits[index] : '0';
    };
    for (std::int64_t power = std::max<std::int64_t>(exponent, 0); power >= 0; --power) {
        text += digitAt(power);
    }
    if (decimals > 0) {
        text += '.';
        for (int place = 1; place <= decimals; ++place) {
            text += digitAt(-place);
        }
    }
}

// The mantissa's digits with the point after the first one, and `decimals` digits after it.
void AppendMantissa(std::string& text, const RoundedDecimal& value, int decimals) {
    if (value.negative) {
        text += '-';
    }
    AppendPositional(text, value, 0, decimals);
}

// "E", a "+" for a non-negative exponent, and the exponent in plain decimal: "E+25", "E-7".
void AppendExponent(std::string& text, std::int64_t exponent) {
    text += exponent >= 0 ? "E+" : "E";
    text += std::to_string(exponent);
}

std::string InfinityText(BigDouble value) { return value.Mantissa() > 0 ? "Infinity" : "-Infinity"; }

// Digit counts beyond what a format specifier can write (two digits) are refused.
void CheckPlaces(int places, const char* what) {
    constexpr int maxPlaces = 99;
    if (places > maxPlaces) {
        throw Platform::ArgumentOutOfRangeError(fmt::format("The {} must be at most {}, not {}.", what, maxPlaces, places));
    }
}

// The start of every text form: the value normalized. Returns the whole text for NaN and the infinities
// (an exponent of ExpLimit also writes as an infinity), else nothing; `zero` is set for a value that is
// zero or formats as zero (exponent at most -ExpLimit).
std::optional<std::string> Prepare(BigDouble& value, bool& zero) {
    value = value.Normalize();
    if (BigDouble::IsNaN(value)) {
        return "NaN";
    }
    if (BigDouble::IsInfinity(value) || value.Exponent() == BigDouble::ExpLimit) {
        return InfinityText(value);
    }
    zero = IsZero(value.Mantissa()) || value.Exponent() <= -BigDouble::ExpLimit;
    return std::nullopt;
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
    if (!IsFiniteDouble(_mantissa)) {
        return _mantissa;  // NaN or an infinity, whatever the exponent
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
    if (std::isinf(power)) {
        return power > 0 ? PositiveInfinity : Zero;
    }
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
    if (n == Inf) {
        return PositiveInfinity;  // beyond the double range; the formula would give infinity times zero
    }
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
        std::int64_t exponent = 0;
        try {
            exponent = Platform::Text::ParseInt64(exponentText);
        } catch (const Platform::OverflowError&) {
            // An exponent beyond int64 saturates as arithmetic does: infinity above, zero below.
            const std::size_t sign = exponentText.find_first_not_of(" \t\n\v\f\r");
            if ((sign != std::string_view::npos && exponentText[sign] == '-') || IsZero(mantissa)) {
                return Zero;
            }
            return mantissa > 0 ? PositiveInfinity : NegativeInfinity;
        }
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

std::string ToJsonKey(const BigDouble& value) {
    if (BigDouble::IsNaN(value)) {
        // Never meant, so never refused: the document keeps a zero and the log says why.
        Logic::Platform::Logger::Log::Error("A NaN amount was saved as 0.");
        return "0";
    }
    return value.ToString();
}

void FromJsonKey(std::string_view text, BigDouble& out) {
    if (text == "NaN") {
        Platform::Log::Warning("A saved amount of NaN was read as 0.");
        out = BigDouble::Zero;
        return;
    }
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
        return InfinityText(value);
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
            throw Platform::FormatError("Unknown string format '" + Printable(specifier) + "'");
    }
}

std::string BigDouble::BigNumber::FormatGeneral(BigDouble value, int places) {
    CheckPlaces(places, "number of significant digits");
    bool zero = false;
    if (auto whole = Prepare(value, zero)) {
        return *whole;
    }
    if (zero) {
        return "0";
    }
    // Within -6..20 the text is the double's general text; beyond, the mantissa's with the exponent apart.
    const auto doubleLayout = [](std::int64_t exponent) { return exponent >= -6 && exponent <= 20; };
    if (doubleLayout(value._exponent)) {
        return Platform::Text::FormatGeneral(PlainDouble(value), places);
    }
    const RoundedDecimal rounded = RoundMantissa(value, std::min(places > 0 ? places : 15, MaxSignificantDigits), Ties::ToEven);
    if (rounded.exponent == ExpLimit) {
        return InfinityText(value);
    }
    if (doubleLayout(rounded.exponent)) {
        // 9.9999999999999999E-7 rounds to 1E-06, the text (1, -6) writes.
        return Platform::Text::FormatGeneral(rounded.negative ? -1e-6 : 1e-6, places);
    }
    std::string text;
    AppendMantissa(text, rounded, rounded.count - 1);
    AppendExponent(text, rounded.exponent);
    return text;
}

std::string BigDouble::BigNumber::FormatExponential(BigDouble value, int places) {
    CheckPlaces(places, "number of decimals");
    bool zero = false;
    if (auto whole = Prepare(value, zero)) {
        return *whole;
    }
    if (zero) {
        return ZeroText(places).append("E+0");
    }
    // One integer digit and `places` decimals, rounded once at the digits kept (a 10 carries into the
    // exponent); without places, the kept digits with their trailing zeros dropped.
    const int wanted = places >= 0 ? places + 1 : MaxSignificantDigits + 1;
    const RoundedDecimal rounded = RoundMantissa(value, std::min(wanted, KeptDigits), Ties::ToEven);
    if (rounded.exponent == ExpLimit) {
        return InfinityText(value);
    }
    std::string text;
    AppendMantissa(text, rounded, places >= 0 ? places : rounded.count - 1);
    AppendExponent(text, rounded.exponent);
    return text;
}

std::string BigDouble::BigNumber::FormatFixed(BigDouble value, int places) {
    CheckPlaces(places, "number of decimals");
    const int decimals = places < 0 ? MaxSignificantDigits : places;
    bool zero = false;
    if (auto whole = Prepare(value, zero)) {
        return *whole;
    }
    // Rounded once at the last decimal, halves away from zero, or at 15 significant digits when the
    // decimals would keep more (0.1 to 20 decimals shows no binary noise). Below 10^17 the digits are
    // the exact ones of the value's double; a value below half the last decimal is 0.
    RoundedDecimal rounded;
    if (!zero && value._exponent >= -1 - decimals) {
        ExactDecimal exact;
        if (value._exponent < MaxSignificantDigits) {
            exact = ExactDigits(std::fabs(PlainDouble(value)));
        } else {
            exact = ExactDigits(std::fabs(value._mantissa));
            exact.exponent += value._exponent;
        }
        const WideExponent wanted = WideExponent{exact.exponent} + 1 + decimals;
        rounded = RoundOnce(exact, static_cast<int>(std::clamp<WideExponent>(wanted, -1, KeptDigits)), Ties::AwayFromZero);
        rounded.negative = value._mantissa < 0;
    }
    if (rounded.count == 0) {
        return ZeroText(decimals);  // never a negative zero
    }
    const std::int64_t x = rounded.exponent;
    if (x == ExpLimit) {
        return InfinityText(value);
    }
    const WideExponent length = WideExponent{rounded.negative} + std::max<std::int64_t>(x, 0) + 1 + (decimals > 0 ? decimals + 1 : 0);
    if (length > MaxFixedLength) {
        return FormatExponential(value, -1);
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    if (rounded.negative) {
        text += '-';
    }
    AppendPositional(text, rounded, x, decimals);
    return text;
}

}  // namespace Scritps::Utils::MathUtils
