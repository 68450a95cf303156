#include "BigNumbers/BigDouble.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ostream>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Utils/Logger/Log.h"
#include "log/Log.h"

namespace Scripts::Utils::MathUtils {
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

// std::nearbyint in the default rounding mode, without the library call: below 2^52 adding and taking
// away 2^52 leaves the nearest whole number, halves to even; from 2^52 on every double is whole. A zero
// keeps the sign of x, as nearbyint gives it.
double RoundHalfToEven(double x) noexcept {
    if (!(std::fabs(x) < 0x1p52)) {
        return x;  // whole, infinite or NaN
    }
    const double shift = std::copysign(0x1p52, x);
    return std::copysign((x + shift) - shift, x);
}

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

// The tolerant equality scales by what the double power function gives for 10^k, which differs from the
// correctly rounded table at a few k (23 among them): one entry below the table (where pow gives 0) and
// one above (infinity) stand for every power beyond (BigDouble::PowFunctionValues, filled below).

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
// Significant digits of the general form by default, the ToString text.
constexpr int GeneralDigits = 15;

// Room for the longest general text, "-1.2345678901234567E-9223372036854775807" (40 chars), with the
// slack the default text's whole-word stores need, and for the longest exponential one (99 decimals).
constexpr std::size_t GeneralLength = std::tuple_size_v<BigDouble::TextBuffer>;
constexpr std::size_t ExponentialLength = 128;

enum class Ties { ToEven, AwayFromZero };

// A finite nonzero amount rounded once: the kept digits without trailing zeros (none when it rounded to
// zero), the power of ten of the first one, after any carry (9.9996 at 3 digits is "1" at 1), and the sign.
struct RoundedDecimal {
    bool negative = false;
    std::int64_t exponent = 0;
    char digits[BigDouble::MaxSignificantDigits + 1] = {};
    int count = 0;
};

// ----- Rounding in integer arithmetic (the general and exponential forms) -----

using UInt128 = unsigned __int128;

constexpr auto PowersOf5 = [] {
    std::array<std::uint64_t, 28> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) {
        powers[i] = powers[i - 1] * 5;
    }
    return powers;
}();

constexpr auto WholePowersOf10 = [] {
    std::array<std::uint64_t, BigDouble::MaxSignificantDigits + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) {
        powers[i] = powers[i - 1] * 10;
    }
    return powers;
}();

// A double's leading decimal digits as an integer of exactly the kept count, and the power of ten of the
// first digit.
struct Significand {
    std::uint64_t digits;
    std::int64_t exponent;
};

// floor(m 2^e2 10^j), and whether it rounds up: the rest is above one half, or exactly one half with an
// odd quotient (halves to even). In range for the doubles RoundSignificant takes (the product below
// 2^110, the shift and the divisor below 2^124; the quotient below 10^18).
struct Scaled {
    std::uint64_t quotient;
    bool up;
};

// Without branches: which way a rest goes is as good as random.
Scaled RoundedUp(std::uint64_t quotient, bool aboveHalf, bool atHalf) noexcept {
    return {quotient, static_cast<bool>(static_cast<unsigned>(aboveHalf) | (static_cast<unsigned>(atHalf) & static_cast<unsigned>(quotient)))};
}

[[gnu::always_inline]] inline Scaled Scale(std::uint64_t m, int e2, int j) noexcept {
    const int shift = e2 + j;
    if (j >= 0) {
        const UInt128 product = UInt128{m} * PowersOf5[static_cast<std::size_t>(j)];
        if (shift >= 0) {
            return {static_cast<std::uint64_t>(product << shift), false};
        }
        if (shift > -64) {
            // The usual case, in 64-bit halves.
            const int right = -shift;
            const auto low = static_cast<std::uint64_t>(product);
            const auto quotient = (static_cast<std::uint64_t>(product >> 64) << (64 - right)) | (low >> right);
            const std::uint64_t rest = low & ((std::uint64_t{1} << right) - 1);
            const std::uint64_t half = std::uint64_t{1} << (right - 1);
            return RoundedUp(quotient, rest > half, rest == half);
        }
        const UInt128 rest = product & ((UInt128{1} << -shift) - 1);
        const UInt128 half = UInt128{1} << (-shift - 1);
        return RoundedUp(static_cast<std::uint64_t>(product >> -shift), rest > half, rest == half);
    }
    const UInt128 numerator = UInt128{m} << std::max(shift, 0);
    const UInt128 divisor = UInt128{PowersOf5[static_cast<std::size_t>(-j)]} << std::max(-shift, 0);
    const UInt128 quotient = numerator / divisor;
    const UInt128 twice = (numerator - quotient * divisor) * 2;
    return RoundedUp(static_cast<std::uint64_t>(quotient), twice > divisor, twice == divisor);
}

// The `kept` (1..17) significant digits of a normal double 1e-8 <= x < 1e22, rounded once from its exact
// value with halves to even, as std::to_chars rounds with that precision: x = m 2^e2 scaled by
// 10^(kept - 1 - decade) in 128-bit integers; a rounding up to 10^kept carries into the exponent.
// `decade` is DecadeOf(x), or e for x the double of m 10^e with 1 <= m < 10 and 0 <= e <= 13. Inlined,
// so that the callers' constants fold.
Significand RoundSignificantBelow(double x, int kept, int decade) noexcept;

[[gnu::always_inline]] inline Significand RoundSignificant(double x, int kept, int decade) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e2 = static_cast<int>(bits >> 52) - 1075;
    const Scaled scaled = Scale(m, e2, kept - 1 - decade);
    if (scaled.quotient < WholePowersOf10[static_cast<std::size_t>(kept - 1)]) [[unlikely]] {
        // x is the table's double of 10^decade, which lies below the true power (10^-6 does).
        return RoundSignificantBelow(x, kept, decade - 1);
    }
    std::uint64_t q = scaled.quotient + (scaled.up ? 1 : 0);
    if (q == WholePowersOf10[static_cast<std::size_t>(kept)]) {
        q = WholePowersOf10[static_cast<std::size_t>(kept - 1)];
        ++decade;
    }
    return {q, decade};
}

[[gnu::noinline]] Significand RoundSignificantBelow(double x, int kept, int decade) noexcept { return RoundSignificant(x, kept, decade); }

// The 8 decimal digits of n < 10^8 as ASCII in one word, the first digit in the lowest byte: the halves,
// quarters and single digits are split in parallel lanes (n / 100 as n * 10486 >> 20 below 10^4, n / 10
// as n * 103 >> 10 below 100).
constexpr std::uint64_t EightDigits(std::uint32_t n) noexcept {
    std::uint64_t v = (n / 10000) | (std::uint64_t{n % 10000} << 32);
    std::uint64_t t = ((v * 10486) >> 20) & 0x0000007F0000007FULL;
    v = t | ((v - t * 100) << 16);
    t = ((v * 103) >> 10) & 0x000F000F000F000FULL;
    v = t | ((v - t * 10) << 8);
    return v | 0x3030303030303030ULL;
}
static_assert(EightDigits(12345678) == 0x3837363534333231ULL && EightDigits(907) == 0x3730393030303030ULL);

constexpr std::uint32_t EightDigitsLimit = 100000000;

// A significand of `kept` digits as text, its trailing zeros dropped.
RoundedDecimal ToDecimal(Significand significand, int kept) noexcept {
    RoundedDecimal rounded;
    rounded.exponent = significand.exponent;
    // As 17 digits: the first, then two words of 8.
    const std::uint64_t all = significand.digits * WholePowersOf10[static_cast<std::size_t>(BigDouble::MaxSignificantDigits - kept)];
    const std::uint64_t rest = all % (std::uint64_t{EightDigitsLimit} * EightDigitsLimit);
    const std::uint64_t words[] = {EightDigits(static_cast<std::uint32_t>(rest / EightDigitsLimit)),
                                   EightDigits(static_cast<std::uint32_t>(rest % EightDigitsLimit))};
    rounded.digits[0] = static_cast<char>('0' + all / (std::uint64_t{EightDigitsLimit} * EightDigitsLimit));
    std::memcpy(rounded.digits + 1, words, sizeof words);
    rounded.count = kept;
    while (rounded.digits[rounded.count - 1] == '0') {
        --rounded.count;  // the first digit is never 0
    }
    return rounded;
}

// A normalized nonzero mantissa rounded once to `kept` significant digits, placed by the exponent.
RoundedDecimal RoundMantissa(BigDouble value, int kept) noexcept {
    RoundedDecimal rounded = ToDecimal(RoundSignificant(std::fabs(value.Mantissa()), kept, 0), kept);
    rounded.negative = value.Mantissa() < 0;
    rounded.exponent += value.Exponent();
    return rounded;
}

// ----- Rounding from the exact digits (the fixed form, whose digits can lie anywhere) -----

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

// `kept` is -1 .. 15; 0 rounds to one unit of the next decade or to nothing.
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

// ----- Writing -----

// The double of a normalized amount with an exponent in -323..308, without ToDouble's whole-number snap.
double PlainDouble(BigDouble value) { return value.Mantissa() * PowerOf10(value.Exponent()); }

char* Put(char* out, std::string_view text) noexcept {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* PutInfinity(char* out, BigDouble value) noexcept { return Put(out, value.Mantissa() > 0 ? "Infinity" : "-Infinity"); }

// "0", with a point and the given number of zeros when there are places.
char* PutZero(char* out, int places) noexcept {
    *out++ = '0';
    if (places > 0) {
        *out++ = '.';
        out = std::fill_n(out, places, '0');
    }
    return out;
}

// The digits placed by their powers of ten, the first at `exponent`: every integer digit (a "0" when there
// is none), then a point and `decimals` digits, missing ones as zeros.
char* PutPositional(char* out, const RoundedDecimal& value, std::int64_t exponent, int decimals) noexcept {
    if (exponent < 0) {
        *out++ = '0';
    } else {
        const std::int64_t shown = std::min<std::int64_t>(value.count, exponent + 1);
        out = std::copy_n(value.digits, shown, out);
        out = std::fill_n(out, exponent + 1 - shown, '0');
    }
    if (decimals > 0) {
        *out++ = '.';
        // Decimal place p holds digit exponent + p: zeros before the first digit, the digits, zeros after.
        const std::int64_t before = std::clamp<std::int64_t>(-exponent - 1, 0, decimals);
        const std::int64_t first = exponent + 1 + before;
        const std::int64_t shown = std::clamp<std::int64_t>(value.count - first, 0, decimals - before);
        out = std::fill_n(out, before, '0');
        if (shown > 0) {
            out = std::copy_n(value.digits + first, shown, out);
        }
        out = std::fill_n(out, decimals - before - shown, '0');
    }
    return out;
}

// The mantissa's digits with the point after the first one, and `decimals` digits after it.
char* PutMantissa(char* out, const RoundedDecimal& value, int decimals) noexcept {
    if (value.negative) {
        *out++ = '-';
    }
    return PutPositional(out, value, 0, decimals);
}

// "E", a "+" for a non-negative exponent, and the exponent in plain decimal: "E+25", "E-7".
char* PutExponent(char* out, std::int64_t exponent) noexcept {
    *out++ = 'E';
    if (exponent >= 0) {
        *out++ = '+';
    }
    return std::to_chars(out, out + 20, exponent).ptr;
}

// The general text of a double 1e-7 < |x| < 1e22 as Platform::Text::FormatGeneral writes it: rounded to
// `precision` significant digits (17 at most carry meaning), fixed when the rounded decimal exponent x
// has -5 < x < precision, else "d.dddE+XX" with at least two exponent digits.
char* PutDoubleGeneral(char* out, double x, int precision) noexcept {
    const double magnitude = std::fabs(x);
    const int kept = std::min(precision, BigDouble::MaxSignificantDigits);
    const RoundedDecimal rounded = ToDecimal(RoundSignificant(magnitude, kept, static_cast<int>(DecadeOf(magnitude))), kept);
    if (x < 0) {
        *out++ = '-';
    }
    const std::int64_t exponent = rounded.exponent;
    if (exponent > -5 && exponent < precision) {
        return PutPositional(out, rounded, exponent, static_cast<int>(std::max<std::int64_t>(rounded.count - 1 - exponent, 0)));
    }
    out = PutPositional(out, rounded, 0, rounded.count - 1);
    out = Put(out, exponent < 0 ? "E-" : "E+");
    const std::int64_t shown = exponent < 0 ? -exponent : exponent;
    if (shown < 10) {
        *out++ = '0';
    }
    return std::to_chars(out, out + 20, shown).ptr;
}

// The whole text of a normalized NaN or infinity (an exponent of ExpLimit also writes as an infinity),
// else nothing.
const char* WholeText(BigDouble value) noexcept {
    if (BigDouble::IsNaN(value)) {
        return "NaN";
    }
    if (BigDouble::IsInfinity(value) || value.Exponent() == BigDouble::ExpLimit) {
        return value.Mantissa() > 0 ? "Infinity" : "-Infinity";
    }
    return nullptr;
}

// A normalized finite amount that is zero or formats as zero (exponent at most -ExpLimit).
bool FormatsAsZero(BigDouble value) noexcept { return value.Mantissa() == 0 || value.Exponent() <= -BigDouble::ExpLimit; }

// Within exponents -6..20 the general text is the double's own.
bool InDoubleLayout(std::int64_t exponent) noexcept { return exponent >= -6 && exponent <= 20; }

// ----- The default general text, built in registers -----

// The default text is written in whole words of 8 chars, so that nothing reads back a word from bytes
// stored one by one; the words may reach past the end of the text, within the GeneralLength buffer.

void Store8(char* out, std::uint64_t word) noexcept { std::memcpy(out, &word, sizeof word); }

// 15 significant digits as two words of ASCII (the 16th digit a '0'), and the count left once trailing
// zeros are dropped; with SSE2 also as one vector, the first digit in the lowest byte.
struct FifteenDigits {
    std::uint64_t first;
    std::uint64_t second;
    int count;
#if defined(__SSE2__)
    __m128i text;
#endif

    explicit FifteenDigits(std::uint64_t digits) noexcept {
        const std::uint64_t sixteen = digits * 10;
        const auto top = static_cast<std::uint32_t>(sixteen / EightDigitsLimit);
        const auto bottom = static_cast<std::uint32_t>(sixteen % EightDigitsLimit);
#if defined(__SSE2__)
        // EightDigits on both halves at once: 64-bit lanes split by 10^4, 32-bit lanes by 100, 16-bit
        // lanes by 10 (n / 100 as n * 5243 >> 19 and n / 10 as n * 6554 >> 16 in range).
        // Moved into the vector directly: _mm_set_epi64x goes through memory.
        const __m128i halves = _mm_unpacklo_epi64(_mm_cvtsi32_si128(static_cast<int>(top)), _mm_cvtsi32_si128(static_cast<int>(bottom)));
        const __m128i quarters = _mm_srli_epi64(_mm_mul_epu32(halves, _mm_set1_epi32(static_cast<int>(0xD1B71759))), 45);
        const __m128i quarterRests = _mm_sub_epi32(halves, _mm_mul_epu32(quarters, _mm_set1_epi32(10000)));
        const __m128i fours = _mm_or_si128(quarters, _mm_slli_epi64(quarterRests, 32));
        // The multipliers 100 and 2559 are hidden from the compiler, which would otherwise write each
        // product as five shifts and adds instead of one multiplication.
        __m128i hundreds = _mm_set1_epi16(100);
        __m128i tensToOnes = _mm_set1_epi16(2559);
        asm("" : "+x"(hundreds), "+x"(tensToOnes));
        const __m128i pairs = _mm_srli_epi16(_mm_mulhi_epu16(fours, _mm_set1_epi16(5243)), 3);
        const __m128i pairRests = _mm_sub_epi16(fours, _mm_mullo_epi16(pairs, hundreds));
        const __m128i twos = _mm_or_si128(pairs, _mm_slli_epi32(pairRests, 16));
        const __m128i tens = _mm_mulhi_epu16(twos, _mm_set1_epi16(6554));
        // Each 16-bit lane n = 10 t + o becomes t | o << 8, which is n << 8 - 2559 t.
        const __m128i values = _mm_sub_epi16(_mm_slli_epi16(twos, 8), _mm_mullo_epi16(tens, tensToOnes));
        text = _mm_add_epi8(values, _mm_set1_epi8('0'));
        first = static_cast<std::uint64_t>(_mm_cvtsi128_si64(text));
        second = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(text, text)));
        // The last nonzero digit (the 16th is always 0). The first digit is never 0, so the mask is not
        // either: the count without the zero test std::countl_zero makes.
        const auto nonzero = static_cast<unsigned>(~_mm_movemask_epi8(_mm_cmpeq_epi8(values, _mm_setzero_si128())) & 0xFFFF);
        count = 32 - __builtin_clz(nonzero | 1);
#else
        first = EightDigits(top);
        second = EightDigits(bottom);
        // The last nonzero digit: the highest nonzero byte once the '0' is taken off every byte.
        constexpr std::uint64_t zeros = 0x3030303030303030ULL;
        count = second != zeros ? 9 + (63 - std::countl_zero(second - zeros)) / 8 : 1 + (63 - std::countl_zero(first - zeros)) / 8;
#endif
    }
};

// "d.ddd", or "d" for one digit.
char* PutDefaultMantissa(char* out, const FifteenDigits& digits) noexcept {
    Store8(out, (digits.first & 0xFF) | (std::uint64_t{'.'} << 8) | ((digits.first >> 8) << 16));
    Store8(out + 8, (digits.first >> 56) | (digits.second << 8));
    return out + (digits.count > 1 ? digits.count + 1 : 1);
}

#if defined(__SSE2__)
// For the point at byte w (0..15): the mask of the bytes before it, the point alone, and the mask of the
// bytes after it.
struct alignas(16) PointMasks {
    std::array<std::uint8_t, 16> before;
    std::array<std::uint8_t, 16> point;
    std::array<std::uint8_t, 16> after;
};

constexpr auto PointMasksAt = [] {
    std::array<PointMasks, 16> masks{};
    for (std::size_t w = 0; w < masks.size(); ++w) {
        for (std::size_t i = 0; i < 16; ++i) {
            masks[w].before[i] = i < w ? 0xFF : 0;
            masks[w].point[i] = i == w ? '.' : 0;
            masks[w].after[i] = i > w ? 0xFF : 0;
        }
    }
    return masks;
}();

__m128i LoadMask(const std::array<std::uint8_t, 16>& mask) noexcept { return _mm_load_si128(reinterpret_cast<const __m128i*>(mask.data())); }
#endif

// The integer digits (the '0's after the kept digits pad them), then the point and the rest when there is
// any; `whole` is 1..15.
char* PutDefaultFixed(char* out, const FifteenDigits& digits, int whole) noexcept {
#if defined(__SSE2__)
    // Byte i is digit i before the point, the point at `whole`, digit i - 1 after it: the digits and the
    // digits one byte on, picked by the masks of that place, without branches or shifts by a variable
    // count. The 16th digit, always '0', falls off the end.
    const PointMasks& masks = PointMasksAt[static_cast<std::size_t>(whole)];
    const __m128i kept = _mm_and_si128(digits.text, LoadMask(masks.before));
    const __m128i moved = _mm_and_si128(_mm_slli_si128(digits.text, 1), LoadMask(masks.after));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(_mm_or_si128(kept, LoadMask(masks.point)), moved));
    return out + (digits.count > whole ? digits.count + 1 : whole);
#else
    const UInt128 text = digits.first | (UInt128{digits.second} << 64);
    if (digits.count <= whole) {
        Store8(out, static_cast<std::uint64_t>(text));
        Store8(out + 8, static_cast<std::uint64_t>(text >> 64));
        return out + whole;
    }
    const UInt128 low = (UInt128{1} << (8 * whole)) - 1;
    const UInt128 pointed = (text & low) | (UInt128{'.'} << (8 * whole)) | ((text & ~low) << 8);
    Store8(out, static_cast<std::uint64_t>(pointed));
    Store8(out + 8, static_cast<std::uint64_t>(pointed >> 64));
    return out + digits.count + 1;
#endif
}

// "000" .. "999", the first digit in the lowest byte.
constexpr auto ThreeDigits = [] {
    std::array<std::uint32_t, 1000> digits{};
    for (std::uint32_t i = 0; i < digits.size(); ++i) {
        digits[i] = ('0' + i / 100) | (('0' + i / 10 % 10) << 8) | (('0' + i % 10) << 16);
    }
    return digits;
}();

// "E+25", "E-7": one word for exponents below 10^6 in magnitude.
char* PutDefaultExponent(char* out, std::int64_t exponent) noexcept {
    const std::uint64_t magnitude = exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent) : static_cast<std::uint64_t>(exponent);
    const std::uint64_t sign = exponent < 0 ? std::uint64_t{'-'} : std::uint64_t{'+'};
    if (magnitude < 1000) [[likely]] {
        const int count = 1 + (magnitude >= 10) + (magnitude >= 100);
        Store8(out, std::uint64_t{'E'} | (sign << 8) | (std::uint64_t{ThreeDigits[magnitude] >> (8 * (3 - count))} << 16));
        return out + 2 + count;
    }
    if (magnitude >= 1000000) {
        return PutExponent(out, exponent);
    }
    const int count = 4 + (magnitude >= 10000) + (magnitude >= 100000);
    const std::uint64_t digits = EightDigits(static_cast<std::uint32_t>(magnitude)) >> (8 * (8 - count));
    Store8(out, std::uint64_t{'E'} | (sign << 8) | (digits << 16));
    return out + 2 + count;
}

// The general form with `precision` significant digits, into a GeneralLength buffer.
char* PutGeneralDigits(char* out, BigDouble value, int precision) noexcept {
    value = value.Normalize();
    if (const char* whole = WholeText(value)) {
        return Put(out, whole);
    }
    if (FormatsAsZero(value)) {
        return Put(out, "0");
    }
    if (InDoubleLayout(value.Exponent())) {
        return PutDoubleGeneral(out, PlainDouble(value), precision);
    }
    const RoundedDecimal rounded = RoundMantissa(value, std::min(precision, BigDouble::MaxSignificantDigits));
    if (rounded.exponent == BigDouble::ExpLimit) {
        return PutInfinity(out, value);
    }
    if (InDoubleLayout(rounded.exponent)) {
        // 9.9999999999999999E-7 rounds to 1E-06, the text (1, -6) writes.
        return PutDoubleGeneral(out, rounded.negative ? -1e-6 : 1e-6, precision);
    }
    return PutExponent(PutMantissa(out, rounded, rounded.count - 1), rounded.exponent);
}

// The general text with the default digits, the ToString text, into a GeneralLength buffer: the common
// shapes of a normalized value built in registers, beyond the double layout (no carry into it or into
// ExpLimit) and whole digits within 10^14; the rest as any digit count.
char* PutDefaultGeneral(char* out, BigDouble value) noexcept {
    const double magnitude = std::fabs(value.Mantissa());
    const std::int64_t exponent = value.Exponent();
    if (magnitude >= 1 && magnitude < 10) [[likely]] {
        char* const digits = out + (value.Mantissa() < 0 ? 1 : 0);
        if ((exponent < -7 && exponent > -BigDouble::ExpLimit) || (exponent > 20 && exponent < BigDouble::ExpLimit - 1)) {
            *out = '-';
            const Significand significand = RoundSignificant(magnitude, GeneralDigits, 0);
            return PutDefaultExponent(PutDefaultMantissa(digits, FifteenDigits(significand.digits)), exponent + significand.exponent);
        }
        if (exponent >= 0 && exponent <= 13) {
            *out = '-';
            // The double's decade is the exponent itself, known before the product: 10^exponent is exact,
            // so the product is at least that, and a mantissa below 10 is at most 10 - 2^-49, whose product
            // lies more than half a unit of the double below 10^(exponent + 1).
            const double plain = magnitude * PowerOf10(exponent);
            const Significand significand = RoundSignificant(plain, GeneralDigits, static_cast<int>(exponent));
            return PutDefaultFixed(digits, FifteenDigits(significand.digits), static_cast<int>(significand.exponent) + 1);
        }
    }
    return PutGeneralDigits(out, value, GeneralDigits);
}

// ----- The text forms -----

// The general form with `places` significant digits (the default below 1), into a GeneralLength buffer.
char* PutGeneral(char* out, BigDouble value, int places) noexcept {
    if (places <= 0 || places == GeneralDigits) {
        return PutDefaultGeneral(out, value);
    }
    return PutGeneralDigits(out, value, places);
}

// The exponential form with `places` decimals (all the kept digits below 0), into an ExponentialLength buffer.
char* PutExponential(char* out, BigDouble value, int places) noexcept {
    value = value.Normalize();
    if (const char* whole = WholeText(value)) {
        return Put(out, whole);
    }
    if (FormatsAsZero(value)) {
        return Put(PutZero(out, places), "E+0");
    }
    // One integer digit and `places` decimals, rounded once at the digits kept (a 10 carries into the
    // exponent); without places, the kept digits with their trailing zeros dropped.
    const int wanted = places >= 0 ? places + 1 : BigDouble::MaxSignificantDigits + 1;
    const RoundedDecimal rounded = RoundMantissa(value, std::min(wanted, KeptDigits));
    if (rounded.exponent == BigDouble::ExpLimit) {
        return PutInfinity(out, value);
    }
    return PutExponent(PutMantissa(out, rounded, places >= 0 ? places : rounded.count - 1), rounded.exponent);
}

// Digit counts beyond what a format specifier can write (two digits) are refused.
void CheckPlaces(int places, const char* what) {
    constexpr int maxPlaces = 99;
    if (places > maxPlaces) {
        throw Platform::ArgumentOutOfRangeError(fmt::format("The {} must be at most {}, not {}.", what, maxPlaces, places));
    }
}

// Parse reads letters as lower case: a word before an exponent ("NaNe5") is refused like any other.
bool HasUpperCase(std::string_view text) noexcept {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The first 'e' or 'E' from `from` on, or the end.
std::size_t FindExponentMark(std::string_view text, std::size_t from = 0) noexcept {
    while (from < text.size() && (text[from] | 0x20) != 'e') {
        ++from;
    }
    return from;
}

// "<mantissa>e<exponent>": an exponent beyond int64 saturates as arithmetic does, infinity above and
// zero below. So does one at the limits the writer writes as "Infinity" (ExpLimit) or "0"
// (-ExpLimit and below), so that a text reads as the value it is written as.
BigDouble ParseExponentForm(std::string_view mantissaText, std::string_view exponentText) {
    const double mantissa = Platform::Text::ParseDouble(mantissaText, Platform::Text::GroupSeparators::Allowed);
    std::int64_t exponent = 0;
    try {
        exponent = Platform::Text::ParseInt64(exponentText);
    } catch (const Platform::OverflowError&) {
        const std::size_t sign = exponentText.find_first_not_of(" \t\n\v\f\r");
        if ((sign != std::string_view::npos && exponentText[sign] == '-') || IsZero(mantissa)) {
            return BigDouble::Zero;
        }
        return mantissa > 0 ? BigDouble::PositiveInfinity : BigDouble::NegativeInfinity;
    }
    const BigDouble value = BigDouble::Normalize(mantissa, exponent);
    if (!std::isfinite(value.Mantissa())) {
        return value;
    }
    if (value.Exponent() >= BigDouble::ExpLimit) {
        return value.Mantissa() > 0 ? BigDouble::PositiveInfinity : BigDouble::NegativeInfinity;
    }
    if (value.Exponent() <= -BigDouble::ExpLimit) {
        return BigDouble::Zero;
    }
    return value;
}

// A plain decimal too large for a double, as the fixed form writes whole numbers of up to
// MaxFixedLength digits: its digits read as a mantissa with the point after the first significant
// one, and the exponent that puts the point back. The text has passed the double grammar (an
// optional sign, digits, an optional point and digits, white space at either end) and overflowed,
// so its integer part has a significant digit.
BigDouble ParseLargePlain(std::string_view text) {
    text = Platform::Text::Trim(text);
    std::string mantissa;
    if (text.front() == '+' || text.front() == '-') {
        if (text.front() == '-') mantissa += '-';
        text.remove_prefix(1);
    }
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::size_t first = text.find_first_not_of('0');
    mantissa += text[first];
    mantissa += '.';
    mantissa.append(text.substr(first + 1, point - first - 1));
    if (point < text.size()) mantissa.append(text.substr(point + 1));
    if (mantissa.back() == '.') mantissa += '0';
    return BigDouble::Normalize(Platform::Text::ParseDouble(mantissa), static_cast<std::int64_t>(point - first - 1));
}

}  // namespace

// ----- Powers of ten -----

// Plain zero-initialized storage, filled by the start-up code of this file so that == costs a
// multiplication, not a pow call.
double BigDouble::PowFunctionValues[PowFunctionHigh - PowFunctionLow + 1];

bool BigDouble::PowFunctionValuesReady = [] {
    static_assert(PowFunctionLow == -PowersOf10::IndexOf0 - 1 && PowFunctionHigh == PowersOf10::Count - PowersOf10::IndexOf0);
    for (std::int64_t power = PowFunctionLow; power <= PowFunctionHigh; ++power) {
        PowFunctionValues[power - PowFunctionLow] = std::pow(10.0, static_cast<double>(power));
    }
    return true;
}();

double BigDouble::PowFunctionOf10Unready(std::int64_t power) noexcept { return std::pow(10.0, static_cast<double>(power)); }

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
    const double whole = RoundHalfToEven(result);
    return std::fabs(whole - result) < 1e-10 ? whole : result;
}

// ----- Arithmetic -----

BigDouble BigDouble::Add(BigDouble a, BigDouble b) noexcept {
    const auto bitsA = std::bit_cast<std::uint64_t>(a._mantissa);
    const auto bitsB = std::bit_cast<std::uint64_t>(b._mantissa);
    // Without the sign bit, 0 is a zero and from the top exponent on an infinity or NaN: one test for both.
    constexpr std::uint64_t nonFinite = std::uint64_t{0x7FF} << 53;
    if (((bitsA << 1) - 1 >= nonFinite - 1) || ((bitsB << 1) - 1 >= nonFinite - 1)) [[unlikely]] {
        if (a._mantissa == 0) {
            return b;
        }
        if (b._mantissa == 0) {
            return a;
        }
        return BigDouble(a._mantissa + b._mantissa);
    }
    // The operand with the larger exponent, chosen by masks: which one it is is as good as random. The
    // gap between the exponents fits an unsigned 64-bit number.
    const std::uint64_t aIsBig = 0 - static_cast<std::uint64_t>(a._exponent >= b._exponent);
    const auto pick = [](std::uint64_t mask, std::uint64_t first, std::uint64_t second) { return (first & mask) | (second & ~mask); };
    const auto exponentA = static_cast<std::uint64_t>(a._exponent);
    const auto exponentB = static_cast<std::uint64_t>(b._exponent);
    const auto bigExponent = static_cast<std::int64_t>(pick(aIsBig, exponentA, exponentB));
    const double bigMantissa = std::bit_cast<double>(pick(aIsBig, bitsA, bitsB));
    const std::uint64_t gap = static_cast<std::uint64_t>(bigExponent) - pick(aIsBig, exponentB, exponentA);
    if (gap > MaxSignificantDigits) {
        return {bigMantissa, bigExponent};
    }
    // The larger mantissa to 14 decimals, halves to even.
    const double smallMantissa = std::bit_cast<double>(pick(aIsBig, bitsB, bitsA));
    const double sum = (smallMantissa * 1e14) * PowerOf10(-static_cast<std::int64_t>(gap)) + bigMantissa * 1e14;
    return NormalizeWide(RoundHalfToEven(sum), WideExponent{bigExponent} - 14);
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
    // Whole from MaxSignificantDigits decimal places on, the most common case first; NaN stays NaN.
    if (value._exponent >= MaxSignificantDigits || IsNaN(value)) {
        return value;
    }
    if (value._exponent <= -2) {
        return value._mantissa >= 0 ? Zero : BigDouble(-1.0, 0);
    }
    return BigDouble(std::floor(value.ToDouble()));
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

std::string BigDouble::ToString() const {
    TextBuffer buffer;
    return std::string(ToString(buffer));
}

std::string_view BigDouble::ToString(TextBuffer& buffer) const noexcept {
    return {buffer.data(), static_cast<std::size_t>(PutGeneral(buffer.data(), *this, -1) - buffer.data())};
}

std::string BigDouble::ToString(std::string_view format) const { return BigNumber::FormatBigDouble(*this, format); }

BigDouble BigDouble::Parse(std::string_view text) {
    const std::size_t e = FindExponentMark(text);
    if (e != text.size()) {
        // Mantissa and exponent; anything after a second 'e' is ignored.
        const std::size_t end = FindExponentMark(text, e + 1);
        const std::string_view mantissaText = text.substr(0, e);
        const std::string_view exponentText = text.substr(e + 1, end - e - 1);
        if (!HasUpperCase(mantissaText) && !HasUpperCase(exponentText)) {
            return ParseExponentForm(mantissaText, exponentText);
        }
        std::string lower(text.substr(0, end));
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        const std::string_view all(lower);
        return ParseExponentForm(all.substr(0, e), all.substr(e + 1));
    }
    if (text == "NaN") {
        return NaN;
    }
    // A comma is the decimal point.
    std::string pointed;
    std::string_view number = text;
    if (text.find(',') != std::string_view::npos) {
        pointed = text;
        std::replace(pointed.begin(), pointed.end(), ',', '.');
        number = pointed;
    }
    double value = 0;
    try {
        value = Platform::Text::ParseDouble(number);
    } catch (const Platform::OverflowError&) {
        return ParseLargePlain(number);
    }
    if (std::isnan(value)) {
        throw Platform::ArgumentError("Invalid argument: " + std::string(number));
    }
    return BigDouble(value);
}

std::ostream& operator<<(std::ostream& stream, const BigDouble& value) { return stream << value.ToString(); }

std::string_view ToJsonText(const BigDouble& value, BigDouble::TextBuffer& buffer) {
    if (BigDouble::IsNaN(value)) {
        // Never meant, so never refused: the document keeps a zero and the log says why.
        Logic::Platform::Logger::Log::Error("A NaN amount was saved as 0.");
        return "0";
    }
    return value.ToString(buffer);
}

std::string ToJsonKey(const BigDouble& value) {
    BigDouble::TextBuffer buffer;
    return std::string(ToJsonText(value, buffer));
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
    // Infinite mantissas write as the infinity whatever their exponent, so that the text reads back.
    if (const char* whole = WholeText(value)) {
        return whole;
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
    char text[GeneralLength];
    return {text, PutGeneral(text, value, places)};
}

std::string BigDouble::BigNumber::FormatExponential(BigDouble value, int places) {
    CheckPlaces(places, "number of decimals");
    char text[ExponentialLength];
    return {text, PutExponential(text, value, places)};
}

std::string BigDouble::BigNumber::FormatFixed(BigDouble value, int places) {
    CheckPlaces(places, "number of decimals");
    const int decimals = places < 0 ? MaxSignificantDigits : places;
    value = value.Normalize();
    if (const char* whole = WholeText(value)) {
        return whole;
    }
    // Rounded once at the last decimal, halves away from zero, or at 15 significant digits when the
    // decimals would keep more (0.1 to 20 decimals shows no binary noise). Below 10^17 the digits are
    // the exact ones of the value's double; a value below half the last decimal is 0.
    RoundedDecimal rounded;
    if (!FormatsAsZero(value) && value._exponent >= -1 - decimals) {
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
        char text[ExponentialLength];
        return {text, PutZero(text, decimals)};  // never a negative zero
    }
    const std::int64_t x = rounded.exponent;
    if (x == ExpLimit) {
        return value._mantissa > 0 ? "Infinity" : "-Infinity";
    }
    const WideExponent length = WideExponent{rounded.negative} + std::max<std::int64_t>(x, 0) + 1 + (decimals > 0 ? decimals + 1 : 0);
    if (length > MaxFixedLength) {
        return FormatExponential(value, -1);
    }
    std::string text(static_cast<std::size_t>(length), '0');
    char* out = text.data();
    if (rounded.negative) {
        *out++ = '-';
    }
    PutPositional(out, rounded, x, decimals);
    return text;
}

}  // namespace Scripts::Utils::MathUtils
