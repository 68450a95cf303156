// The text forms against the implementation they replaced, over generated values: the earlier one wrote
// every text from the exact decimal expansion of a double (std::to_chars with all its places) and the
// double's own general text; the current one rounds in integer arithmetic and builds the text in a stack
// buffer. Every text must stay byte for byte what it was, and so must every value Parse reads. Once the
// earlier code is retired, the generated texts become golden files.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "BigNumbers/BigDouble.h"
#include "errors/Error.h"
#include "text/NumberText.h"

namespace Scripts::Utils::MathUtils {
namespace {

// Feeds the same seeded pseudo-random values to BigDouble and to the code in namespace Reference,
// and compares the results as strings. Generated draws a value from an Lcg. Where
// Reference::Format does not hand a plain double to Platform::Text, it expands the number to all
// its decimal digits, rounds those once and lays out the kept digits around a point or before an
// exponent. The parse test writes texts with ToString, alters one character, and compares values
// or thrown errors. Every test starts its own Lcg from a fixed seed, so a failure repeats, and
// adding or reordering a draw changes the values after it.
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
constexpr double Inf = std::numeric_limits<double>::infinity();

// ----- The earlier implementation, kept as it was -----
namespace Reference {

// Upper bound on the rounded digits of the exponential and fixed layouts. Places asked for beyond
// it are filled with zeros.
constexpr int KeptDigits = 15;

// Decides an exact half. The general and exponential layouts round it to even, the fixed one away
// from zero: 1.25 with one decimal is "1.2E+0" under E1 and "1.3" under F1.
enum class Ties { ToEven, AwayFromZero };

// The first digit is non-zero and stands at 10^exponent, the next at 10^(exponent - 1), and so on.
// No point is stored, and trailing zeros may remain.
struct ExactDecimal {
    char digits[512];
    int count = 0;
    std::int64_t exponent = 0;
};

// Needs a positive finite magnitude whose full text fits the 512 characters. 1e-100 takes 385
// places, for example.
ExactDecimal ExactDigits(double magnitude) {
    ExactDecimal exact;
    char text[sizeof exact.digits];
    // The lowest bit of a normal double weighs 2^(ilogb - 52), and a multiple of 2^-k ends within
    // k decimals. So this many places writes the value without rounding, and RoundOnce rounds it
    // only once.
    const int places = std::max(0, 52 - std::ilogb(magnitude));
    char* end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, places).ptr;
    const char* point = std::find(text, end, '.');
    const char* first = std::find_if(text, end, [](char c) { return c != '0' && c != '.'; });
    // The distance from the first non-zero digit to the point. "150" has no point, so point is the
    // end and the exponent is 3 - 0 - 1 = 2; in "0.05" the point is at 1 and the 5 at 3, which
    // gives -2.
    exact.exponent = first < point ? point - first - 1 : point - first;
    for (const char* p = first; p != end; ++p) {
        if (*p != '.') {
            exact.digits[exact.count++] = *p;
        }
    }
    return exact;
}

// Laid out like ExactDecimal, but without trailing zeros. A count of 0 means the value rounded to
// zero, so the writers have to pad with zeros themselves.
struct RoundedDecimal {
    bool negative = false;
    std::int64_t exponent = 0;
    char digits[BigDouble::MaxSignificantDigits + 1] = {};
    int count = 0;
};

// Keeps the first `kept` digits. The caller must hold kept within the digit array, because it is
// not checked here.
RoundedDecimal RoundOnce(const ExactDecimal& exact, int kept, Ties ties) {
    RoundedDecimal rounded;
    rounded.exponent = exact.exponent;
    // The rounding position lies more than one place above the first digit, so the value is below
    // a tenth of the last place and becomes zero. With kept at 0 it can still round up to a single
    // 1.
    if (kept < 0) {
        return rounded;
    }
    const char* end = exact.digits + exact.count;
    const char next = kept < exact.count ? exact.digits[kept] : '0';
    // Any non-zero digit after the next one puts the value above the half, so the tie rule no
    // longer applies.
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
        // Every kept digit was 9, or none was kept. 9.99 at two digits turns to "00" here, then to
        // "10" one decade higher, and the loop below trims it to "1". With nothing kept, 0.6
        // becomes a 1 at 10^0.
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

// Only the mantissa is expanded, so the cost does not grow with the exponent. A mantissa that
// rounds up to 10 raises the exponent by one, which is why callers test for ExpLimit and the
// layout borders again afterwards.
RoundedDecimal RoundMantissa(BigDouble value, int kept, Ties ties) {
    RoundedDecimal rounded = RoundOnce(ExactDigits(std::fabs(value.Mantissa())), kept, ties);
    rounded.negative = value.Mantissa() < 0;
    rounded.exponent += value.Exponent();
    return rounded;
}

// The product is itself a rounded double, and the exponent must lie within the power table.
// Callers check the range first.
double PlainDouble(BigDouble value) { return value.Mantissa() * BigDouble::PowersOf10::Lookup(value.Exponent()); }

// Walks the powers of ten from the highest down. Positions outside the stored digits read as '0',
// so digits "15" at exponent 2 give "150", and a 5 at exponent -2 with three decimals gives
// "0.050".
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

void AppendMantissa(std::string& text, const RoundedDecimal& value, int decimals) {
    if (value.negative) {
        text += '-';
    }
    // Passing 0 as the exponent puts the first digit in the units place. The real exponent is
    // written apart by AppendExponent.
    AppendPositional(text, value, 0, decimals);
}

void AppendExponent(std::string& text, std::int64_t exponent) {
    // A negative number brings its own minus from to_string, so only the plus is added: "E+21",
    // "E-7".
    text += exponent >= 0 ? "E+" : "E";
    text += std::to_string(exponent);
}

std::string InfinityText(BigDouble value) { return value.Mantissa() > 0 ? "Infinity" : "-Infinity"; }

std::string ZeroText(int places) {
    std::string text = "0";
    if (places > 0) {
        text += '.';
        text.append(static_cast<std::size_t>(places), '0');
    }
    return text;
}

// Normalizes the caller's value in place and returns the finished text for NaN and the infinities.
// Otherwise it returns nothing and sets zero, which is meaningful only in that case.
std::optional<std::string> Prepare(BigDouble& value, bool& zero) {
    value = value.Normalize();
    if (BigDouble::IsNaN(value)) {
        return "NaN";
    }
    if (BigDouble::IsInfinity(value) || value.Exponent() == BigDouble::ExpLimit) {
        return InfinityText(value);
    }
    // An exponent at or below -ExpLimit counts as zero whatever the mantissa, just as ExpLimit
    // counts as infinity above.
    zero = value.Mantissa() == 0 || value.Exponent() <= -BigDouble::ExpLimit;
    return std::nullopt;
}

std::string FormatGeneral(BigDouble value, int places) {
    bool zero = false;
    if (auto whole = Prepare(value, zero)) {
        return *whole;
    }
    if (zero) {
        return "0";
    }
    // Exponents -6 to 20 are left to the double's own general text. Everything outside is written
    // here with an exponent.
    const auto doubleLayout = [](std::int64_t exponent) { return exponent >= -6 && exponent <= 20; };
    if (doubleLayout(value.Exponent())) {
        return Platform::Text::FormatGeneral(PlainDouble(value), places);
    }
    const RoundedDecimal rounded = RoundMantissa(value, std::min(places > 0 ? places : 15, BigDouble::MaxSignificantDigits), Ties::ToEven);
    if (rounded.exponent == BigDouble::ExpLimit) {
        return InfinityText(value);
    }
    // Only a carry from exponent -7 gets here: 9.999999999999999 at -7 rounds to 1 at -6, which
    // belongs to the double layout. The value is then exactly one millionth, so the literal can
    // stand for it.
    if (doubleLayout(rounded.exponent)) {
        return Platform::Text::FormatGeneral(rounded.negative ? -1e-6 : 1e-6, places);
    }
    std::string text;
    AppendMantissa(text, rounded, rounded.count - 1);
    AppendExponent(text, rounded.exponent);
    return text;
}

std::string FormatExponential(BigDouble value, int places) {
    bool zero = false;
    if (auto whole = Prepare(value, zero)) {
        return *whole;
    }
    if (zero) {
        return ZeroText(places).append("E+0");
    }
    // One digit stands before the point, hence places + 1. A negative count asks for as many
    // digits as the cap on the next line lets through.
    const int wanted = places >= 0 ? places + 1 : BigDouble::MaxSignificantDigits + 1;
    const RoundedDecimal rounded = RoundMantissa(value, std::min(wanted, KeptDigits), Ties::ToEven);
    if (rounded.exponent == BigDouble::ExpLimit) {
        return InfinityText(value);
    }
    std::string text;
    // With a given count the decimals are padded, so 1.5 under E3 is "1.500E+0". Without one, the
    // text ends at the last non-zero digit.
    AppendMantissa(text, rounded, places >= 0 ? places : rounded.count - 1);
    AppendExponent(text, rounded.exponent);
    return text;
}

std::string FormatFixed(BigDouble value, int places) {
    const int decimals = places < 0 ? BigDouble::MaxSignificantDigits : places;
    bool zero = false;
    if (auto whole = Prepare(value, zero)) {
        return *whole;
    }
    RoundedDecimal rounded;
    // Below this exponent the value is under a tenth of the last place and cannot round up. With
    // two decimals, 0.006 (exponent -3) still gives 0.01, while 0.0009 cannot. The test also keeps
    // far negative exponents away from the table lookup.
    if (!zero && value.Exponent() >= -1 - decimals) {
        ExactDecimal exact;
        // Smaller values are rounded from the digits of the plain double, larger ones from the
        // mantissa alone. The two can differ in the last digits, because the product is rounded.
        if (value.Exponent() < BigDouble::MaxSignificantDigits) {
            exact = ExactDigits(std::fabs(PlainDouble(value)));
        } else {
            exact = ExactDigits(std::fabs(value.Mantissa()));
            exact.exponent += value.Exponent();
        }
        // The digits down to the last decimal place. An exponent near the end of the 64-bit range
        // would overflow with the additions, so they are made in 128 bits and clamped before the
        // cast to int.
        const __int128 wanted = __int128{exact.exponent} + 1 + decimals;
        rounded = RoundOnce(exact, static_cast<int>(std::clamp<__int128>(wanted, -1, KeptDigits)), Ties::AwayFromZero);
        rounded.negative = value.Mantissa() < 0;
    }
    // The text carries no sign here: -0.001 under F2 is "0.00".
    if (rounded.count == 0) {
        return ZeroText(decimals);
    }
    const std::int64_t x = rounded.exponent;
    if (x == BigDouble::ExpLimit) {
        return InfinityText(value);
    }
    // Sign, whole digits, point and decimals: "-150.00" has x = 2 and counts 1 + 2 + 1 + 3 = 7.
    // Testing it before writing also stops AppendPositional from looping over an enormous
    // exponent.
    const __int128 length = __int128{rounded.negative} + std::max<std::int64_t>(x, 0) + 1 + (decimals > 0 ? decimals + 1 : 0);
    if (length > BigDouble::MaxFixedLength) {
        return FormatExponential(value, -1);
    }
    std::string text;
    if (rounded.negative) {
        text += '-';
    }
    AppendPositional(text, rounded, x, decimals);
    return text;
}

// The specifier letters and digit counts ToString took ("", "G7", "E", "F2").
std::string Format(BigDouble value, std::string_view format) {
    if (BigDouble::IsNaN(value)) {
        return "NaN";
    }
    // Tests the exponent as it was given. The layout functions normalize first, which may change
    // it.
    if (value.Exponent() == BigDouble::ExpLimit || BigDouble::IsInfinity(value)) {
        return InfinityText(value);
    }
    const int digits = format.size() > 1 ? std::stoi(std::string(format.substr(1))) : -1;
    switch (format.empty() ? 'R' : format[0]) {
        case 'E':
            return FormatExponential(value, digits);
        case 'F':
            return FormatFixed(value, digits);
        default:
            return FormatGeneral(value, digits);
    }
}

BigDouble Parse(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    const std::size_t e = lower.find('e');
    if (e != std::string::npos) {
        const std::string_view all(lower);
        const std::string_view mantissaText = all.substr(0, e);
        const std::string_view rest = all.substr(e + 1);
        // Cuts at a second 'e', so "1E5e7" reads the exponent 5 and ignores the rest.
        const std::string_view exponentText = rest.substr(0, rest.find('e'));
        // Commas count as group separators in a mantissa, while a text without an exponent has
        // them turned into points further down. The mantissa is read first, so its error is the
        // one thrown when both halves are bad.
        const double mantissa = Platform::Text::ParseDouble(mantissaText, Platform::Text::GroupSeparators::Allowed);
        std::int64_t exponent = 0;
        try {
            exponent = Platform::Text::ParseInt64(exponentText);
        } catch (const Platform::OverflowError&) {
            // The exponent does not fit 64 bits, so only its sign matters. Leading whitespace is
            // skipped to find it; a minus gives zero, as does a zero mantissa with any exponent.
            const std::size_t sign = exponentText.find_first_not_of(" \t\n\v\f\r");
            if ((sign != std::string_view::npos && exponentText[sign] == '-') || mantissa == 0) {
                return BigDouble::Zero;
            }
            return mantissa > 0 ? BigDouble::PositiveInfinity : BigDouble::NegativeInfinity;
        }
        // The exponents written as "Infinity" and "0" read as those.
        const BigDouble value = BigDouble::Normalize(mantissa, exponent);
        if (std::isfinite(value.Mantissa()) && value.Exponent() == BigDouble::ExpLimit) {
            return value.Mantissa() > 0 ? BigDouble::PositiveInfinity : BigDouble::NegativeInfinity;
        }
        if (std::isfinite(value.Mantissa()) && value.Exponent() <= -BigDouble::ExpLimit) return BigDouble::Zero;
        return value;
    }
    // Compares the text as it came, so only this spelling is NaN. Any other text that parses to
    // NaN ends in the ArgumentError below.
    if (text == "NaN") {
        return BigDouble::NaN;
    }
    std::string pointed(text);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    double value = 0;
    try {
        value = Platform::Text::ParseDouble(pointed);
    } catch (const Platform::OverflowError&) {
        // Whole digits beyond a double: the same digits with an exponent.
        std::string digits(Platform::Text::Trim(pointed));
        const bool negative = digits.front() == '-';
        if (negative || digits.front() == '+') digits.erase(0, 1);
        // Leading zeros must go before the point is located, because its index becomes the
        // exponent. As a small pattern, "-0012.5" leaves "12.5" with the point at 2, then "125",
        // and is read as -0.125 with exponent 2.
        digits.erase(0, digits.find_first_not_of('0'));
        const std::size_t point = std::min(digits.find('.'), digits.size());
        digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
        return BigDouble::Normalize(Platform::Text::ParseDouble((negative ? "-0." : "0.") + digits),
                                    static_cast<std::int64_t>(point));
    }
    if (std::isnan(value)) {
        throw Platform::ArgumentError("Invalid argument: " + pointed);
    }
    return BigDouble(value);
}

}  // namespace Reference

// ----- Generated values -----

// The 64-bit LCG of the peer benchmark: Next() is its top 53 bits / 2^53.
class Lcg final {
public:
    explicit Lcg(std::uint64_t seed) : _state(seed) {}
    std::uint64_t Bits() noexcept {
        // Unsigned arithmetic wraps modulo 2^64, which the generator relies on.
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        return _state;
    }
    double Next() noexcept { return static_cast<double>(Bits() >> 11) / 9007199254740992.0; }
    // Gives 0 to n - 1 for a small positive n, since Next() stays below 1.
    std::int64_t Below(std::int64_t n) noexcept { return static_cast<std::int64_t>(Next() * static_cast<double>(n)); }

private:
    std::uint64_t _state;
};

// Value i of a mix of shapes: the peer benchmark's two spreads, either sign; exact halves at the digits
// kept; mantissas a few units from 1 and 10; integers; doubles near powers of ten; subnormals and
// unnormalized mantissas; exponents at the ends of the range and at the borders of the layouts; zeros,
// infinities and NaN.
BigDouble Generated(Lcg& random) {
    const double sign = (random.Bits() >> 40) & 1 ? -1.0 : 1.0;
    // The exponent runs from -offset to span - offset - 1: -50 to 349 for the wide spread, 0 to 9
    // for the close one.
    const auto peer = [&](double span, double offset) {
        const double mantissa = 1.0 + random.Next() * 9.0;
        return BigDouble::Normalize(sign * mantissa, static_cast<std::int64_t>(std::floor(random.Next() * span) - offset));
    };
    static constexpr std::int64_t borders[] = {-9, -8, -7, -6, -5, -4, -1, 0, 1, 14, 15, 16, 17, 19, 20, 21, 22, 300, 308, 309};
    // Each border, or one step to either side. It is drawn for every value, used or not.
    const std::int64_t anyExponent = borders[random.Below(std::size(borders))] + random.Below(3) - 1;
    // The two peer spreads take two of the twelve numbers each, the other shapes one.
    switch (random.Below(12)) {
        case 0:
        case 1:
            return peer(400.0, 50.0);
        case 2:
        case 3:
            return peer(10.0, 0.0);
        case 4: {
            // n / 2^15 has 15 decimals exactly: at 15 significant digits its last digit is an exact half.
            const auto n = static_cast<double>(32768 + 2 * random.Below(9 * 16384) + 1);
            // n is odd and runs from 32769 to 327679, so the mantissa lies between 1 and 10. An
            // even n would cancel and end before the 15th decimal.
            return {sign * n / 32768.0, anyExponent};
        }
        case 5: {
            double mantissa = random.Below(2) == 0 ? 1.0 : 10.0;
            // Moves up to 20 units down or 19 up, counting steps towards zero from either side.
            for (std::int64_t steps = random.Below(40) - 20; steps != 0; steps += steps > 0 ? -1 : 1) {
                mantissa = std::nextafter(mantissa, steps > 0 ? Inf : 0.0);
            }
            return {sign * mantissa, random.Below(4) == 0 ? anyExponent : random.Below(800) - 400};
        }
        case 6: {
            // Whole numbers up to 2^53 and just past it, with halves at the 15th digit among them.
            const std::uint64_t bits = random.Bits() >> (random.Below(54) + 10);
            // Replaces the last decimal digit with 5, so 1234 becomes 1235. In a 16-digit number
            // that 5 is an exact half at the 15th digit.
            const double whole = random.Below(3) == 0 ? static_cast<double>(bits / 10 * 10 + 5) : static_cast<double>(bits);
            return BigDouble(sign * whole);
        }
        case 7: {
            double x = BigDouble::PowersOf10::Lookup(random.Below(BigDouble::PowersOf10::Count) - BigDouble::PowersOf10::IndexOf0);
            for (std::int64_t steps = random.Below(6) - 3; steps != 0; steps += steps > 0 ? -1 : 1) {
                x = std::nextafter(x, steps > 0 ? Inf : 0.0);
            }
            // Covers both constructors: the one that takes a plain double, and the one given a
            // mantissa of any size with an exponent of its own.
            return random.Below(2) == 0 ? BigDouble(sign * x) : BigDouble(sign * x, anyExponent);
        }
        case 8: {
            // A raw double as the mantissa, subnormals included, left unnormalized.
            const double raw = std::ldexp(1.0 + random.Next(), static_cast<int>(random.Below(2098)) - 1074);
            return {sign * raw, random.Below(2) == 0 ? anyExponent : random.Below(2000) - 1000};
        }
        case 9: {
            static constexpr std::int64_t ends[] = {Int64Max,      Int64Max - 1,  Int64Max - 2,  Int64Max - 3, -Int64Max,
                                                    -Int64Max + 1, -Int64Max + 2, Int64Min,      Int64Min + 1};
            // 9.999999999999999 rounds to 10 at 15 digits. With an exponent one below ExpLimit,
            // that carry alone makes the text infinite.
            const double mantissa = random.Below(3) == 0 ? 9.999999999999999 : 1.0 + random.Next() * 9.0;
            return {sign * mantissa, ends[random.Below(std::size(ends))]};
        }
        case 10: {
            const double mantissa = 1.0 + random.Next() * 9.0;
            const std::int64_t exponent = random.Below(2) == 0 ? anyExponent : static_cast<std::int64_t>(random.Bits());
            return {sign * mantissa, exponent};
        }
        default: {
            static const BigDouble specials[] = {BigDouble::Zero, BigDouble(0.0, 40), BigDouble(-0.0, -3), BigDouble::NaN,
                                                 BigDouble::PositiveInfinity, BigDouble::NegativeInfinity, BigDouble(Inf, 7),
                                                 BigDouble(-Inf, Int64Max), BigDouble(std::nan(""), 3)};
            if (random.Below(4) == 0) {
                return specials[random.Below(std::size(specials))];
            }
            return {sign * (1.0 + random.Next() * 9.0), anyExponent};
        }
    }
}

// to_chars writes the shortest text that reads back to the same double, so different mantissas
// never look alike and -0 stays apart from 0. ParseOutcome compares these strings, so this is more
// than a failure message.
std::string Fields(BigDouble value) {
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value.Mantissa()).ptr;
    return std::string(buffer, end) + "e" + std::to_string(value.Exponent());
}

TEST(BigDoubleTest, ToStringWritesTheReferenceTextOverAMillionValues) {
    Lcg random(12345);
    // One buffer serves all values, so characters left over from a longer text would show up in a
    // shorter one.
    BigDouble::TextBuffer buffer;
    for (int i = 0; i < 1'000'000; ++i) {
        const BigDouble value = Generated(random);
        const std::string expected = Reference::Format(value, "");
        ASSERT_EQ(value.ToString(), expected) << Fields(value);
        ASSERT_EQ(value.ToString(buffer), expected) << Fields(value);
    }
}

TEST(BigDoubleTest, ToStringWritesTheReferenceTextOfWholeDigitsWithAPoint) {
    // Amounts of 1 .. 10^15 and the decades on either side, written as whole digits with the point among
    // them: exact halves at the 15th digit, mantissas a few units below 10 (digit carries into the next
    // decade, as 9.9999999999999982 gives 10) and above 1, and the peer benchmark's close spread.
    Lcg random(2026);
    BigDouble::TextBuffer buffer;
    for (int i = 0; i < 300'000; ++i) {
        const double sign = (random.Bits() >> 40) & 1 ? -1.0 : 1.0;
        const std::int64_t decade = random.Below(16) - 1;
        BigDouble value;
        switch (random.Below(3)) {
            case 0: {
                // An odd n times 2^(decade - 15) has 16 significant digits, the last a 5.
                const double low = std::floor(std::ldexp(BigDouble::PowersOf10::Lookup(decade), static_cast<int>(15 - decade)) / 2);
                // At decade 0, low is 16384 and n runs over the odd numbers from 32769 to 180223,
                // which makes values from just above 1 to just below 5.5. Other decades scale
                // alike.
                const double n = 2 * low + 2 * static_cast<double>(random.Below(static_cast<std::int64_t>(4.5 * low))) + 1;
                value = BigDouble(sign * std::ldexp(n, static_cast<int>(decade - 15)));
                break;
            }
            case 1: {
                // Up to 3 units below 10 the mantissa rounds to 10 at 15 digits, further down it does not.
                const bool belowTen = random.Below(2) == 0;
                double mantissa = belowTen ? std::nextafter(10.0, 0.0) : 1.0;
                // Takes 0 to 63 steps away from the start, down from just below 10 or up from 1,
                // so both sides of the rounding border are met.
                for (std::int64_t steps = random.Below(64); steps > 0; --steps) {
                    mantissa = std::nextafter(mantissa, belowTen ? 0.0 : Inf);
                }
                value = BigDouble(sign * mantissa, decade);
                break;
            }
            default:
                value = BigDouble::Normalize(sign * (1.0 + random.Next() * 9.0), decade);
                break;
        }
        const std::string expected = Reference::Format(value, "");
        ASSERT_EQ(value.ToString(), expected) << Fields(value);
        ASSERT_EQ(value.ToString(buffer), expected) << Fields(value);
    }
}

TEST(BigDoubleTest, EveryFormatWritesTheReferenceText) {
    // Each value in one format with a digit count drawn from the edges and the middle of 0..99.
    static constexpr const char* letters[] = {"E", "F", "G", "R"};
    static constexpr int counts[] = {-1, 0, 1, 2, 3, 5, 13, 14, 15, 16, 17, 18, 20, 30, 99};
    Lcg random(777);
    for (int i = 0; i < 200'000; ++i) {
        const BigDouble value = Generated(random);
        const std::string letter = letters[random.Below(std::size(letters))];
        // "R" is tried without a count. For the other letters, -1 means the letter stands alone.
        const int count = letter == "R" ? -1 : counts[random.Below(std::size(counts))];
        const std::string format = count < 0 ? letter : letter + std::to_string(count);
        ASSERT_EQ(value.ToString(format), Reference::Format(value, format)) << Fields(value) << " " << format;
    }
}

// The outcome of a parse, or the type and message of what it threw.
std::string ParseOutcome(BigDouble (*parse)(std::string_view), std::string_view text) {
    try {
        const BigDouble value = parse(text);
        // NaN is reduced to one word, so its exponent does not take part in the comparison.
        return BigDouble::IsNaN(value) ? "NaN" : Fields(value);
    } catch (const Platform::Error& error) {
        // The type name is included, so both parsers must throw the same class with the same
        // message. An exception not derived from Platform::Error leaves this function and fails
        // the test.
        return std::string(typeid(error).name()) + ": " + error.Message();
    }
}

TEST(BigDoubleTest, ParseReadsWhatTheReferenceRead) {
    // Written texts, then the same with one character changed, inserted or cased otherwise.
    static constexpr char replacements[] = {'e', 'E', ',', '.', ' ', '-', '+', '0', '9', 'x', 'N', 'a', 'I', 'n'};
    static const std::string words[] = {"NaN", "nan", "Infinity", "-Infinity", "infinity", "NaNe5", "Infinitye3", "INFINITY",
                                        "1E5e7", "1,5", "1,000.5e3", "1e99999999999999999999", "-1e-99999999999999999999",
                                        "0e99999999999999999999", " 2.5E+3 ", "1.5E+2.5", "", "e", "E7", "+.5e-3", "1E+NaN"};
    Lcg random(99);
    std::vector<std::string> texts(std::begin(words), std::end(words));
    for (int i = 0; i < 100'000; ++i) {
        const BigDouble value = Generated(random);
        std::string text = value.ToString(random.Below(3) == 0 ? "E" : "");
        texts.push_back(text);
        if (!text.empty()) {
            // The position is always that of an existing character, so an insertion lands before
            // one and never at the end. The check for empty text keeps the index valid.
            const auto at = static_cast<std::size_t>(random.Below(static_cast<std::int64_t>(text.size())));
            const char c = replacements[random.Below(std::size(replacements))];
            if (random.Below(2) == 0) {
                text[at] = c;
            } else {
                text.insert(at, 1, c);
            }
            texts.push_back(text);
        }
    }
    for (const std::string& text : texts) {
        ASSERT_EQ(ParseOutcome(BigDouble::Parse, text), ParseOutcome(Reference::Parse, text)) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace Scripts::Utils::MathUtils
