/*
 * Pins down BigDouble, a number kept as a double mantissa and a 64-bit power of ten: its
 * normalization, arithmetic, comparison, rounding, text, parsing, hashing and JSON forms. Most
 * arithmetic tests are tables whose results are compared field by field, since the type's own ==
 * is tolerant and would hide small errors. The text tests build on each other's rules: values are
 * written, parsed and written again, and are also compared with std::to_chars. Randomized tests
 * use fixed seeds, so a failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "BigNumbers/BigDouble.h"
#include "errors/Error.h"
#include "log/Log.h"
#include "text/Format.h"
#include "text/NumberText.h"

namespace Scripts::Utils::MathUtils {
namespace {

using Fields = std::pair<double, std::int64_t>;

// Exposes the stored pair so that tests compare it exactly. With BigDouble's own ==, (1, 3) and
// (10, 2) would pass as the same result, although one of them is not normalized.
Fields FieldsOf(BigDouble value) { return {value.Mantissa(), value.Exponent()}; }

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
constexpr double Inf = std::numeric_limits<double>::infinity();
const BigDouble NaN = BigDouble::NaN;

// One row of a table: the result is computed while the table is built, and the name only labels a
// failure.
struct FieldsCase {
    const char* name;
    BigDouble actual;
    Fields expected;
};

// Compares with the exact == of doubles, under which NaN differs from itself. NaN results
// therefore cannot be rows here; the tests check them with IsNaN and, where it matters, by their
// exponent.
void ExpectFields(const std::vector<FieldsCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(FieldsOf(c.actual), c.expected) << c.name;
    }
}

// The one-argument constructor normalizes, while the two-argument one stores its fields as given,
// which is why (10, 5) survives. Later tests rely on this to build unnormalized inputs. A zero
// always ends as (0, 0), also from -0.0 or a zero with an exponent.
TEST(BigDoubleTest, ConstructionAndNormalization) {
    ExpectFields({
        {"0.0", BigDouble(0.0), {0.0, 0}},
        {"-0.0", BigDouble(-0.0), {0.0, 0}},
        {"1234.5", BigDouble(1234.5), {1.2345, 3}},
        {"-0.05", BigDouble(-0.05), {-5.0, -2}},
        {"int", BigDouble(5), {5.0, 0}},
        {"int64", BigDouble(std::int64_t{-20000}), {-2.0, 4}},
        {"float", BigDouble(0.5f), {5.0, -1}},
        {"smallest double", BigDouble(std::numeric_limits<double>::denorm_min()), {5.0, -324}},
        {"Normalize(12.5, 3)", BigDouble::Normalize(12.5, 3), {1.25, 4}},
        {"Normalize(0, 7)", BigDouble::Normalize(0, 7), {0.0, 0}},
        {"Normalize(5, 7)", BigDouble::Normalize(5, 7), {5.0, 7}},
        {"Normalize(-5, 7)", BigDouble::Normalize(-5, 7), {-5.0, 7}},
        {"instance Normalize", BigDouble(125.0, -1).Normalize(), {1.25, 1}},
        {"unnormalized kept", BigDouble(10.0, 5), {10.0, 5}},
        {"normalizing past the top", BigDouble::Normalize(50.0, Int64Max), {Inf, 0}},
        {"normalizing past the bottom", BigDouble::Normalize(0.5, Int64Min), {0.0, 0}},
        // 1 <= |mantissa| < 10 also a hair below a power of ten, where log10 rounds up to the next decade
        // or the quotient rounds to 10.
        {"a hair below 1e15", BigDouble::Normalize(999999999999999.0, 16), {9.99999999999999, 30}},
        {"a hair below 1e-297", BigDouble::Normalize(std::nextafter(1e-297, 0.0), 0), {1.0, -297}},
        {"a hair below 1, negative", BigDouble::Normalize(-0.9999999999999996, 8), {-0.9999999999999996 / 0.1, 7}},
        {"infinity keeps no exponent", BigDouble::Normalize(-Inf, 25), {-Inf, 0}},
    });
    // NaN is marked by the lowest exponent as well as by its mantissa, so normalizing it replaces
    // the 25 that was passed in.
    EXPECT_EQ(BigDouble::Normalize(std::nan(""), 25).Exponent(), Int64Min);
    // Subnormals, where the table's powers are coarse, keep their own digits.
    for (const auto& [value, mantissa, exponent] : {std::tuple{1e-323, 9.8813129168249309, -324}, {9.9307194814090555e-322, 9.9307194814090555, -322}}) {
        const BigDouble normalized(value);
        // The literal 1e-323 is stored as two steps of the smallest double, 9.88e-324, so its
        // exponent is -324 and not -323. The mantissa is compared with a margin because scaling a
        // subnormal takes more than one rounding.
        EXPECT_NEAR(normalized.Mantissa(), mantissa, 1e-14) << value;
        EXPECT_EQ(normalized.Exponent(), exponent) << value;
    }
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble(std::nan(""))));
    EXPECT_EQ(BigDouble(std::nan("")).Exponent(), Int64Min);
    EXPECT_TRUE(BigDouble::IsPositiveInfinity(BigDouble(Inf)));
    EXPECT_TRUE(BigDouble::IsNegativeInfinity(BigDouble(-Inf)));
}

TEST(BigDoubleTest, AdditionKeepsFourteenDecimalsOfTheLargerOperand) {
    // With 1e15 as the larger operand, one unit of the fourteenth decimal is worth 10. Adding 5 is
    // half a unit and goes to the even 0, adding 25 is 2.5 units and goes to 2, giving
    // 1.00000000000002, and adding 40 is exactly 4 units.
    const BigDouble tenTo15(1.0, 15);
    ExpectFields({
        {"0.1 + 0.2", BigDouble(0.1) + BigDouble(0.2), {3.0, -1}},
        {"5 + -5", BigDouble(5.0) + BigDouble(-5.0), {0.0, 0}},
        {"1e20 + 1 (gap 20)", BigDouble(1.0, 20) + BigDouble(1.0), {1.0, 20}},
        {"1e18 + 9.99 (gap 18)", BigDouble(1.0, 18) + BigDouble(9.99), {1.0, 18}},
        {"1e17 + 9 (below the digits kept)", BigDouble(1.0, 17) + BigDouble(9.0), {1.0, 17}},
        {"1e15 + 1", tenTo15 + BigDouble(1.0), {1.0, 15}},
        {"1e15 + 5: a half rounds to even", tenTo15 + BigDouble(5.0), {1.0, 15}},
        {"1e15 + 25: a half rounds to even", tenTo15 + BigDouble(25.0), {1.00000000000002, 15}},
        {"1e15 + 40", tenTo15 + BigDouble(40.0), {1.00000000000004, 15}},
        {"small plus big", BigDouble(3.0) + BigDouble(1.0, 3), {1.003, 3}},
        {"9.5 + 0.5 carries", BigDouble(9.5) + BigDouble(0.5), {1.0, 1}},
        {"subtract", BigDouble(1.0, 3) - BigDouble(1.0, 2), {9.0, 2}},
        {"exponents far apart at the ends", BigDouble(1.0, Int64Max) + BigDouble(1.0, Int64Min + 1), {1.0, Int64Max}},
        {"+inf + 1", BigDouble::PositiveInfinity + BigDouble(1.0), {Inf, 0}},
    });
    const BigDouble zeroPlusNaN = BigDouble::Zero + NaN;
    EXPECT_TRUE(BigDouble::IsNaN(zeroPlusNaN));
    EXPECT_EQ(zeroPlusNaN.Exponent(), Int64Min);  // returned unchanged
    // Opposite infinities have no sum, unlike an infinity plus a finite number, which stays
    // infinite.
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::PositiveInfinity + BigDouble::NegativeInfinity));

    // Each 9 is lost on its own because it lies far below the last decimal kept of 1e18. A
    // thousand of them therefore leave the total untouched: small gains added one at a time to a
    // huge amount do not accumulate.
    BigDouble total(1.0, 18);
    for (int i = 0; i < 1000; ++i) {
        total += BigDouble(9.0);
    }
    EXPECT_EQ(FieldsOf(total), (Fields{1.0, 18}));
    BigDouble counter(1.0);
    ++counter;
    counter++;
    --counter;
    EXPECT_EQ(FieldsOf(counter), (Fields{2.0, 0}));
}

TEST(BigDoubleTest, ProductsDivisionAndExponentsBeyondTheRange) {
    // Range is decided after normalization, not before. 2e(Max-1) * 5 has mantissa 10, which
    // carries to (1, Max) and still fits. The reciprocal of 5e(Min) would need the exponent 2^63,
    // one more than int64 holds, but its mantissa 0.2 becomes 2 and lowers it to Max. Past the top
    // the result is a signed infinity, past the bottom it is zero.
    ExpectFields({
        {"2e3 * 5e4", BigDouble(2.0, 3) * BigDouble(5.0, 4), {1.0, 8}},
        {"-3 * 4", BigDouble(-3.0) * BigDouble(4.0), {-1.2, 1}},
        {"6e3 / 2e5", BigDouble(6.0, 3) / BigDouble(2.0, 5), {3.0, -2}},
        {"1 / 4e2", BigDouble::Reciprocate(BigDouble(4.0, 2)), {2.5, -3}},
        {"over the top", BigDouble(1.0, Int64Max - 1) * BigDouble(1.0, 10), {Inf, 0}},
        {"over the top, negative", BigDouble(-2.0, Int64Max) * BigDouble(5.0), {-Inf, 0}},
        {"below the bottom", BigDouble(1.0, Int64Min + 1) * BigDouble(1.0, -10), {0.0, 0}},
        {"just fits", BigDouble(2.0, Int64Max - 1) * BigDouble(5.0, 0), {1.0, Int64Max}},
        {"reciprocal of the lowest exponent", BigDouble::Reciprocate(BigDouble(5.0, Int64Min)), {2.0, Int64Max}},
        {"negate", -BigDouble(2.0, 3), {-2.0, 3}},
        {"abs", BigDouble::Abs(BigDouble(-2.0, 3)), {2.0, 3}},
        {"max", BigDouble::Max(BigDouble(1.0, 3), BigDouble(9.0, 2)), {1.0, 3}},
        {"min", BigDouble::Min(BigDouble(1.0, 3), BigDouble(-9.0, 2)), {-9.0, 2}},
    });
    EXPECT_TRUE(BigDouble::IsPositiveInfinity(BigDouble(1.0) / BigDouble::Zero));
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Zero / BigDouble::Zero));

    // Infinite results are (+-infinity, 0) and NaN results the NaN constant, whatever the exponents were.
    const BigDouble overTheTopByZero = BigDouble(3.663, Int64Max) / BigDouble(0.0, -8);
    ExpectFields({
        {"by an unnormalized zero", overTheTopByZero, {Inf, 0}},
        {"a mantissa power past the double range", BigDouble::Pow(BigDouble(2.0, 5), std::int64_t{1100}), {Inf, 0}},
        {"a square root", BigDouble::Sqrt(BigDouble(Inf, 9)), {Inf, 0}},
    });
    EXPECT_EQ(overTheTopByZero.ToDouble(), Inf);
    EXPECT_TRUE(BigDouble::IsPositiveInfinity(BigDouble::Floor(overTheTopByZero)));
    const BigDouble zeroByZero = BigDouble(0.0, 5) / BigDouble(0.0, -8);
    EXPECT_TRUE(BigDouble::IsNaN(zeroByZero));
    EXPECT_EQ(zeroByZero.Exponent(), Int64Min);
    // NaN wins from either side, so a bad amount is not dropped by taking a maximum or minimum.
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Max(NaN, BigDouble(1.0))));
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Min(BigDouble(1.0), NaN)));
    EXPECT_EQ(BigDouble::Sign(BigDouble(-2.0, 40)), -1);
    EXPECT_EQ(BigDouble::Sign(BigDouble::Zero), 0);
    // NaN has no sign that an int could express, so this call throws where the other operations
    // return NaN.
    EXPECT_THROW(BigDouble::Sign(NaN), Platform::ArithmeticError);
}

// The expected answers of < and >. Both false covers equal operands as well as a NaN operand, and
// the loop tells the two apart with IsNaN.
struct OrderCase {
    BigDouble a;
    BigDouble b;
    bool less;
    bool greater;
};

TEST(BigDoubleTest, OrderingIsExact) {
    const BigDouble zero = BigDouble::Zero;
    // Among negative numbers the larger exponent is the smaller value: -5e3 is greater than -1e4.
    // Zero is stored with exponent 0, so it has to be compared by sign before exponents: 0 is less
    // than 1e-300 although 0 is the greater exponent.
    const OrderCase cases[] = {
        {BigDouble(5.0, 3), BigDouble(1.0, 4), true, false},
        {BigDouble(-5.0, 3), BigDouble(-1.0, 4), false, true},
        {BigDouble(1.0, 3), BigDouble(1.00000000001, 3), true, false},
        {BigDouble(-1.0, 300), BigDouble(1.0, -300), true, false},
        {zero, BigDouble(1.0, -300), true, false},
        {zero, BigDouble(-1.0, 300), false, true},
        {BigDouble(-1.0, -300), zero, true, false},
        {zero, zero, false, false},
        {BigDouble(1.0, 3), BigDouble(1.0, 3), false, false},
        {BigDouble::PositiveInfinity, BigDouble(1.0, 400), false, true},
        {BigDouble::NegativeInfinity, BigDouble(-1.0, 400), true, false},
        {BigDouble::PositiveInfinity, BigDouble::PositiveInfinity, false, false},
        {NaN, BigDouble(1.0), false, false},
        {BigDouble(1.0), NaN, false, false},
        {NaN, NaN, false, false},
    };
    for (const auto& c : cases) {
        const bool nan = BigDouble::IsNaN(c.a) || BigDouble::IsNaN(c.b);
        EXPECT_EQ(c.a < c.b, c.less) << c.a << " < " << c.b;
        EXPECT_EQ(c.a > c.b, c.greater) << c.a << " > " << c.b;
        // Without NaN, <= is the opposite of >. With NaN all four comparisons are false, so
        // neither <= nor >= may be written as a plain negation.
        EXPECT_EQ(c.a <= c.b, !nan && !c.greater) << c.a << " <= " << c.b;
        EXPECT_EQ(c.a >= c.b, !nan && !c.less) << c.a << " >= " << c.b;
    }
}

TEST(BigDoubleTest, EqualityIsTolerantAndAsymmetric) {
    // The tolerance lies between these two cases: mantissas apart by 0.00005 count as equal, by
    // 0.0002 they do not.
    EXPECT_TRUE(BigDouble(1.00005, 3) == BigDouble(1.0, 3));
    EXPECT_FALSE(BigDouble(1.0002, 3) == BigDouble(1.0, 3));
    // The order of operands matters near zero: 1e-30 == 0 holds while 0 == 1e-30 does not.
    // Swapping the sides of a comparison can therefore change the outcome.
    EXPECT_TRUE(BigDouble(1.0, -30) == BigDouble::Zero);
    EXPECT_FALSE(BigDouble::Zero == BigDouble(1.0, -30));
    EXPECT_TRUE(BigDouble(1.0, 3) == BigDouble(10.0, 2));
    EXPECT_TRUE(BigDouble(5.0) == 5);
    EXPECT_FALSE(NaN == NaN);
    EXPECT_TRUE(NaN != NaN);
    EXPECT_TRUE(BigDouble::PositiveInfinity == BigDouble(Inf));
    EXPECT_FALSE(BigDouble::PositiveInfinity == BigDouble::NegativeInfinity);
    EXPECT_FALSE(BigDouble::PositiveInfinity == BigDouble(1.0, 400));
    // The distance between these exponents does not fit in int64, so an unchecked subtraction
    // would overflow here.
    EXPECT_FALSE(BigDouble(1.0, Int64Max) == BigDouble(1.0, Int64Min + 1));

    // Equals takes its tolerance from the caller: the gap of 0.05 passes at 0.1 and fails at 0.01.
    // No tolerance makes NaN equal to itself.
    EXPECT_TRUE(BigDouble(1.0).Equals(BigDouble(1.05), 0.1));
    EXPECT_FALSE(BigDouble(1.0).Equals(BigDouble(1.05), 0.01));
    EXPECT_FALSE(NaN.Equals(NaN, 1.0));
}

TEST(BigDoubleTest, CompareToSortsNaNFirst) {
    std::vector<BigDouble> values = {BigDouble(2.0, 5), BigDouble(-3.0, 2), BigDouble::Zero, NaN, BigDouble(-1.0, 7),
                                     BigDouble(1.0, -3), BigDouble::PositiveInfinity, BigDouble(9.0, 5)};
    // std::sort needs a strict weak ordering, which < does not give once a NaN is present: the NaN
    // would be equivalent to every number while those numbers differ from each other. CompareTo
    // places NaN below everything, even negative amounts, and equal to itself.
    std::sort(values.begin(), values.end(), [](BigDouble a, BigDouble b) { return a.CompareTo(b) < 0; });
    const std::vector<std::string> texts = {"NaN", "-10000000", "-300", "0", "0.001", "200000", "900000", "Infinity"};
    ASSERT_EQ(values.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(values[i].ToString(), texts[i]) << i;
    }
    EXPECT_EQ(NaN.CompareTo(NaN), 0);
    EXPECT_EQ(BigDouble(-2.0, 3).CompareTo(BigDouble(-2.0, 3)), 0);
}

TEST(BigDoubleTest, ToDoubleSnapsWholeNumbers) {
    // The result is moved to the nearest whole number when it is a hair away: 100.000000000001
    // gives 100, while 1234.5 is left alone. Exponents past the double range give an infinity or
    // zero, but -324 still reaches the smallest subnormal and must not be cut off early.
    const std::pair<BigDouble, double> cases[] = {
        {BigDouble(1.0, 400), Inf},
        {BigDouble(-1.0, 400), -Inf},
        {BigDouble(5.0, -330), 0.0},
        {BigDouble(5.0, -324), std::numeric_limits<double>::denorm_min()},
        {BigDouble(-5.0, -324), -std::numeric_limits<double>::denorm_min()},
        {BigDouble(1.00000000000001, 2), 100.0},
        {BigDouble(1.2345, 3), 1234.5},
        {BigDouble(1.7976931348623157, 308), 1.7976931348623157e308},
        {BigDouble::Parse("19.9999999999"), 20.0},  // the snap stays here; the text keeps the digits
        {BigDouble(Inf, -400), Inf},                  // an infinity whatever its exponent
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(value.ToDouble(), expected) << value;
    }
    EXPECT_TRUE(std::isnan(NaN.ToDouble()));
    // 0.0100000000000001 has no whole number nearby except zero, and it must not be tidied to 0.01
    // either.
    EXPECT_NE(BigDouble(1.00000000000001, -2).ToDouble(), 0.01);  // no snapping below one
}

TEST(BigDoubleTest, RoundingFamilyCutsOverAtItsExponents) {
    // Round sends halves upward, toward positive infinity: 2.5 gives 3 but -2.5 gives -2. The
    // fixed text format rounds halves away from zero instead, so the two can disagree on negative
    // amounts. Values below 0.1 are settled by sign, as Floor(-0.05) = -1 shows, and huge ones
    // such as 1.5e40 come back unchanged.
    ExpectFields({
        {"Floor -0.05", BigDouble::Floor(BigDouble(-5.0, -2)), {-1.0, 0}},
        {"Floor 0.05", BigDouble::Floor(BigDouble(5.0, -2)), {0.0, 0}},
        {"Floor -1.5", BigDouble::Floor(BigDouble(-1.5)), {-2.0, 0}},
        {"Floor 0.5", BigDouble::Floor(BigDouble(5.0, -1)), {0.0, 0}},
        {"Floor 1.23456789e16", BigDouble::Floor(BigDouble(1.23456789, 16)), {1.23456789, 16}},
        {"Floor 1.5e40", BigDouble::Floor(BigDouble(1.5, 40)), {1.5, 40}},
        {"Ceiling 0.05", BigDouble::Ceiling(BigDouble(5.0, -2)), {1.0, 0}},
        {"Ceiling -0.05", BigDouble::Ceiling(BigDouble(-5.0, -2)), {0.0, 0}},
        {"Ceiling 1.2", BigDouble::Ceiling(BigDouble(1.2)), {2.0, 0}},
        {"Ceiling 1.5e40", BigDouble::Ceiling(BigDouble(1.5, 40)), {1.5, 40}},
        {"Truncate -1.5", BigDouble::Truncate(BigDouble(-1.5)), {-1.0, 0}},
        {"Truncate 0.5", BigDouble::Truncate(BigDouble(5.0, -1)), {0.0, 0}},
        {"Round 2.5", BigDouble::Round(BigDouble(2.5)), {3.0, 0}},
        {"Round -2.5", BigDouble::Round(BigDouble(-2.5)), {-2.0, 0}},
        {"Round 0.5", BigDouble::Round(BigDouble(5.0, -1)), {1.0, 0}},
        {"Round 0.4", BigDouble::Round(BigDouble(4.0, -1)), {0.0, 0}},
        {"Round 0.09", BigDouble::Round(BigDouble(9.0, -2)), {0.0, 0}},
        {"Round 1.5e40", BigDouble::Round(BigDouble(1.5, 40)), {1.5, 40}},
        {"Round 123.7", BigDouble(123.7).Round(), {1.24, 2}},
    });
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Floor(NaN)));
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Round(NaN)));
}

TEST(BigDoubleTest, PowersTakeTheirFastPathsAndFallbacks) {
    // An integer power raises the mantissa and multiplies the exponent: (2e3)^3 is 8 with exponent
    // 9. That product can leave int64, as 1e18 * 100 does, and then the result is an infinity or
    // zero by the direction of the overflow. A negative base keeps its sign for an odd power even
    // when the result is infinite.
    ExpectFields({
        {"ten ^ 400", BigDouble::Pow(BigDouble(1.0, 1), 400), {1.0, 400}},
        {"ten ^ 2.0", BigDouble::Pow(BigDouble(1.0, 1), 2.0), {1.0, 2}},
        {"2e3 ^ 3", BigDouble::Pow(BigDouble(2.0, 3), 3), {8.0, 9}},
        {"-2 ^ 3.0", BigDouble::Pow(BigDouble(-2.0), 3.0), {-8.0, 0}},
        {"4e2 ^ 0.5", BigDouble::Pow(BigDouble(4.0, 2), 0.5), {2.0, 1}},
        {"int64 power past the top", BigDouble::Pow(BigDouble(5.0, 1'000'000'000'000'000'000), 100), {Inf, 0}},
        {"int64 power past the bottom", BigDouble::Pow(BigDouble(5.0, -1'000'000'000'000'000'000), 100), {0.0, 0}},
        {"odd int64 power past the top", BigDouble::Pow(BigDouble(-5.0, 1'000'000'000'000'000'000), 101), {-Inf, 0}},
        {"double power past the top", BigDouble::Pow(BigDouble(5.0, 1'000'000'000'000'000'000), 1e10), {Inf, 0}},
        {"Pow10(7)", BigDouble::Pow10(7), {1.0, 7}},
        {"Pow10(7.0)", BigDouble::Pow10(7.0), {1.0, 7}},
        {"Pow10(1e30)", BigDouble::Pow10(1e30), {Inf, 0}},
        {"Pow10(-1e30)", BigDouble::Pow10(-1e30), {0.0, 0}},
        {"Sqr", BigDouble(3.0, 2).Sqr(), {9.0, 4}},
    });
    // An overflowing mantissa power stays infinite on the int64 path and goes through logarithms on the double one.
    EXPECT_TRUE(BigDouble::IsPositiveInfinity(BigDouble::Pow(BigDouble(2.0), std::int64_t{1100})));
    // 2^1100 is too large for a double, so the exponent comes from 1100 * log10(2) = 331.13: the
    // whole part becomes the exponent and 10^0.13 the mantissa, about 1.358. The logarithm loses
    // digits, hence the wider margin of 1e-8.
    const BigDouble viaLogs = BigDouble::Pow(BigDouble(2.0), 1100.0);
    EXPECT_EQ(viaLogs.Exponent(), 331);
    EXPECT_NEAR(viaLogs.Mantissa(), 1.3582985265193575, 1e-8);
    // A logarithm cannot take the negative base, so the sign has to be put back because 1101 is
    // odd.
    const BigDouble negativeOdd = BigDouble::Pow(BigDouble(-2.0), 1101.0);
    EXPECT_EQ(negativeOdd.Exponent(), 331);
    EXPECT_NEAR(negativeOdd.Mantissa(), -2.716597053038715, 1e-8);

    const BigDouble tenTo2point5 = BigDouble::Pow(BigDouble(1.0, 1), 2.5);
    EXPECT_EQ(tenTo2point5.Exponent(), 2);
    EXPECT_NEAR(tenTo2point5.Mantissa(), std::sqrt(10.0), 1e-12);
    // The exponent is split off by rounding down: -2.5 is -3 + 0.5, giving sqrt(10) * 10^-3.
    // Truncating to -2 would leave a mantissa of 0.316, outside the normalized range.
    const BigDouble pow10Fraction = BigDouble::Pow10(-2.5);
    EXPECT_EQ(pow10Fraction.Exponent(), -3);
    EXPECT_NEAR(pow10Fraction.Mantissa(), std::sqrt(10.0), 1e-12);

    // A fractional power of a negative number has no real result, so it is NaN and does not fall
    // back to the absolute value.
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Pow(BigDouble(-4.0), 0.5)));
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Pow(NaN, 2.0)));
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Pow(NaN, std::int64_t{2})));
}

TEST(BigDoubleTest, LogarithmsRootsAndFactorial) {
    EXPECT_DOUBLE_EQ(BigDouble::Log10(BigDouble(1.0, 100)), 100.0);
    EXPECT_DOUBLE_EQ(BigDouble(2.0, 3).Log10(), 3.0 + std::log10(2.0));
    // Log10 of a negative number is NaN, whereas AbsLog10 ignores the sign and gives 2 for -1e2.
    EXPECT_TRUE(std::isnan(BigDouble::Log10(BigDouble(-1.0, 2))));
    EXPECT_DOUBLE_EQ(BigDouble::AbsLog10(BigDouble(-1.0, 2)), 2.0);
    EXPECT_NEAR(BigDouble::Ln(BigDouble(1.0, 1)), std::log(10.0), 1e-12);
    EXPECT_NEAR(BigDouble::Log2(BigDouble(1.024, 3)), 10.0, 1e-12);
    EXPECT_NEAR(BigDouble::Log(BigDouble(8.0), 2.0), 3.0, 1e-12);
    EXPECT_TRUE(std::isnan(BigDouble::Log(BigDouble(8.0), 0.0)));

    // The exponent must be divisible by the root before it can be divided, so the remainder moves
    // into the mantissa. 1e3 is 10 * 10^2, which gives sqrt(10) with exponent 1, and 1e-3 is 10 *
    // 10^-4, which gives exponent -2. For the cube root, 1e-1 is 100 * 10^-3, giving 4.64 with
    // exponent -1.
    ExpectFields({
        {"Sqrt 4e2", BigDouble::Sqrt(BigDouble(4.0, 2)), {2.0, 1}},
        {"Sqrt 1e3 (odd exponent)", BigDouble::Sqrt(BigDouble(1.0, 3)), {3.16227766016838, 1}},
        {"Sqrt 1e-3 (odd negative exponent)", BigDouble::Sqrt(BigDouble(1.0, -3)), {3.16227766016838, -2}},
        {"Cbrt 1e3", BigDouble::Cbrt(BigDouble(1.0, 3)), {1.0, 1}},
        {"Cbrt 1e4", BigDouble::Cbrt(BigDouble(1.0, 4)), {2.154434690031884, 1}},
        {"Cbrt 1e-1", BigDouble::Cbrt(BigDouble(1.0, -1)), {4.641588833612779, -1}},
    });
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Sqrt(BigDouble(-4.0))));
    EXPECT_NEAR(BigDouble::Cbrt(BigDouble(-8.0)).ToDouble(), -2.0, 1e-12);

    // Windschitl's approximation: close to, not exactly, the factorial.
    const double three = BigDouble::Factorial(BigDouble(3.0)).ToDouble();
    // The two checks together hold the approximation in place: near 6 but not equal to it. A
    // caller that needs a whole number has to round the result.
    EXPECT_NEAR(three, 6.0, 1e-4);
    EXPECT_NE(three, 6.0);
    const BigDouble thousand = BigDouble(1000.0).Factorial();
    EXPECT_EQ(thousand.Exponent(), 2567);
    EXPECT_NEAR(thousand.Mantissa(), 4.0238726007709377, 1e-6);
    // Beyond what the exponent can hold, and beyond the double range, the factorial is +infinity.
    for (const BigDouble huge : {BigDouble(1.0, 308), BigDouble(1.0, 400), BigDouble(1.0, Int64Max), BigDouble::PositiveInfinity}) {
        EXPECT_EQ(FieldsOf(BigDouble::Factorial(huge)), (Fields{Inf, 0})) << huge.Mantissa() << "e" << huge.Exponent();
    }
    // A large argument may still have a finite factorial: for 1e17 the exponent is about 1e17 *
    // (17 - 0.434) = 1.66e18, below the int64 limit of about 9.22e18.
    EXPECT_TRUE(BigDouble::Factorial(BigDouble(1.0, 17)) < BigDouble::PositiveInfinity);

    EXPECT_NEAR(BigDouble::Exp(BigDouble(1.0)).ToDouble(), 2.718281828459045, 1e-12);
    EXPECT_NEAR(BigDouble::Sinh(BigDouble(1.0)).ToDouble(), std::sinh(1.0), 1e-12);
    EXPECT_NEAR(BigDouble::Tanh(BigDouble(0.5)).ToDouble(), std::tanh(0.5), 1e-12);
    EXPECT_NEAR(BigDouble::Asinh(BigDouble(2.0)), std::asinh(2.0), 1e-12);
    EXPECT_NEAR(BigDouble::Atanh(BigDouble(0.5)), std::atanh(0.5), 1e-12);
    // At 1 the inverse hyperbolic tangent has no finite value, and this implementation answers NaN
    // there, not infinity.
    EXPECT_TRUE(std::isnan(BigDouble::Atanh(BigDouble(1.0))));
}

TEST(BigDoubleTest, PowersOfTenTable) {
    const double* powers = BigDouble::PowersOf10::Powers();
    // Entry i holds 10^(i - IndexOf0). Each must equal the parsed literal bit for bit, because
    // normalization scales by these powers and an error in one would spread to every value of that
    // decade.
    for (int i = 0; i < BigDouble::PowersOf10::Count; ++i) {
        const std::string text = "1e" + std::to_string(i - BigDouble::PowersOf10::IndexOf0);
        ASSERT_EQ(powers[i], Platform::Text::ParseDouble(text)) << text;
    }
    // The first entry is 1e-323 as a double can hold it. It follows that Lookup accepts -323 to
    // 308, and the two throwing calls below sit one step outside each end.
    EXPECT_EQ(powers[0], 9.8813129168249309e-324);
    EXPECT_EQ(powers[BigDouble::PowersOf10::IndexOf0], 1.0);
    EXPECT_EQ(BigDouble::PowersOf10::Lookup(23), 1e23);  // correctly rounded, unlike pow(10, 23)
    EXPECT_EQ(BigDouble::PowersOf10::Lookup(-5), 1e-5);
    EXPECT_THROW(BigDouble::PowersOf10::Lookup(309), Platform::IndexOutOfRangeError);
    EXPECT_THROW(BigDouble::PowersOf10::Lookup(-324), Platform::IndexOutOfRangeError);
}

TEST(BigDoubleTest, NormalizationKeepsTheMantissaBetweenOneAndTen) {
    // Around every power of ten, where the decade is decided by a hair, and at random.
    std::vector<double> values;
    // For each power the loop steps three doubles down and then collects seven neighbours: three
    // below, the power itself and three above.
    for (int k = -323; k <= 308; ++k) {
        double x = BigDouble::PowersOf10::Lookup(k);
        for (int i = 0; i < 3; ++i) {
            x = std::nextafter(x, 0.0);
        }
        for (int i = 0; i < 7; ++i, x = std::nextafter(x, Inf)) {
            values.push_back(x);
        }
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Random binary exponents from -1074 to 1023 spread the samples over the whole double
        // range, subnormals included; a uniform draw of the value itself would almost never be
        // small.
        values.push_back(std::ldexp(std::uniform_real_distribution<double>(0.5, 1.0)(random), static_cast<int>(random() % 2098) - 1074));
    }
    for (const double x : values) {
        // Stepping down three times from 1e-323 ends at zero, which has no decade to check.
        if (x == 0 || !std::isfinite(x)) {
            continue;
        }
        // The negative sign and the starting exponent of 4 are there to be undone below: the sign
        // must survive and the exponent must only be shifted.
        const BigDouble normalized = BigDouble::Normalize(-x, 4);
        const double mantissa = -normalized.Mantissa();
        const std::int64_t decade = normalized.Exponent() - 4;
        ASSERT_TRUE(mantissa >= 1 && mantissa < 10) << x << " gives " << mantissa;
        if (x > std::numeric_limits<double>::denorm_min()) {  // the smallest double is 5e-324 (above)
            // The error is relative and computed in long double, since the check should not add
            // the rounding of a double power. The smallest double is left out because it
            // normalizes to 5e-324 while its exact value is about 4.94e-324, more than one percent
            // away.
            const long double error = mantissa * std::pow(10.0L, static_cast<long double>(decade)) / x - 1;
            ASSERT_LT(std::fabs(error), 5e-16L) << x << " gives " << mantissa << "e" << decade;
        }
    }
}

TEST(BigDoubleTest, GeneralTextOfEveryRange) {
    // At most 15 significant digits are written. Exponents of -5 and -6 use the padded layout,
    // "1E-05", while from -7 down the exponent is bare, "3E-7". The carry can also change the
    // outcome at the top: 9.999999999999999e(Max-1) rounds to 1e(Max), which is written as
    // "Infinity".
    const std::pair<BigDouble, const char*> cases[] = {
        {BigDouble::Zero, "0"},
        {BigDouble(0.0, 50), "0"},
        {BigDouble(1.2345, 3), "1234.5"},
        {BigDouble(-1.2345, 3), "-1234.5"},
        {BigDouble(1.5, 25), "1.5E+25"},
        {BigDouble(3.0, -7), "3E-7"},
        {BigDouble(-2.5, -7), "-2.5E-7"},
        {BigDouble(1.5, -6), "1.5E-06"},
        {BigDouble(1.0, -5), "1E-05"},
        {BigDouble(1.0, 14), "100000000000000"},
        {BigDouble(1.23456789012345678, 17), "1.23456789012346E+17"},
        {BigDouble(1.0, 20), "1E+20"},
        {BigDouble(1.0, 21), "1E+21"},
        {BigDouble(1.23456789012345678, 300), "1.23456789012346E+300"},
        {BigDouble(9.9999999999999999, 30), "1E+31"},  // a rounded 10 carries into the exponent
        {BigDouble(9.999999999999999, 20), "1E+21"},
        {BigDouble(-9.999999999999999, -7), "-1E-06"},  // carried into the double layout, as (1, -6) writes
        {BigDouble(9.999999999999999, Int64Max - 1), "Infinity"},
        {BigDouble::Parse("19.9999999999"), "19.9999999999"},  // the exact value, not ToDouble's whole-number snap
        {BigDouble::Parse("29.99999999999"), "29.99999999999"},
        {BigDouble(1e300, 25), "1E+325"},                // normalized first
        {BigDouble(1.5e-17, 17), "1.5"},
        {BigDouble(0.005, Int64Min + 2), "0"},           // zero once normalized
        {BigDouble(1.0, -Int64Max), "0"},
        {BigDouble(1.0, Int64Max), "Infinity"},
        {BigDouble(-1.0, Int64Max), "-Infinity"},
        {BigDouble::PositiveInfinity, "Infinity"},
        {BigDouble::NegativeInfinity, "-Infinity"},
        {BigDouble(Inf, 25), "Infinity"},
        {NaN, "NaN"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.ToString(), text) << value.Mantissa() << "e" << value.Exponent();
    }
}

TEST(BigDoubleTest, FormatSpecifiers) {
    // The parser only splits a letter from up to two digits; it does not judge the letter, so "x"
    // passes here and is refused later by ToString. An empty specifier means 'R', and -1 stands
    // for no digits given.
    const std::tuple<const char*, char, int> specifiers[] = {
        {"", 'R', -1}, {"G", 'G', -1}, {"G3", 'G', 3}, {"F12", 'F', 12}, {"F05", 'F', 5}, {"E99", 'E', 99},
        {"x", 'x', -1}, {"F123", '\0', -1}, {"1F", '\0', -1}, {"Gx", '\0', -1}, {"G3x", '\0', -1},
    };
    for (const auto& [format, letter, digits] : specifiers) {
        // Starts at 0 so that the expected -1 has to be written by the parser, also when the
        // specifier is invalid.
        int parsed = 0;
        EXPECT_EQ(BigDouble::BigNumber::ParseFormatSpecifier(format, parsed), letter) << format;
        EXPECT_EQ(parsed, digits) << format;
    }

    const BigDouble value(1.2345, 3);
    // G3 counts significant digits and E2 counts decimals, so both show 1.23, but they pad the
    // exponent differently: "E+03" against "E+3". G0 acts like G. F0 turns the half in 1234.5 into
    // 1235, away from zero.
    const std::pair<const char*, const char*> texts[] = {
        {"R", "1234.5"}, {"G", "1234.5"}, {"G3", "1.23E+03"}, {"G0", "1234.5"}, {"E2", "1.23E+3"}, {"E", "1.2345E+3"},
        {"E0", "1E+3"}, {"F2", "1234.50"}, {"F0", "1235"}, {"F", "1234.50000000000000000"},
    };
    for (const auto& [format, text] : texts) {
        EXPECT_EQ(value.ToString(format), text) << format;
    }
    EXPECT_EQ(BigDouble(1.2345, 25).ToString("G3"), "1.23E+25");
    // Letters are case-sensitive: "g" and "e2" are unknown although "G" and "E2" work.
    for (const char* format : {"x", "g", "e2", "F123", "1"}) {
        EXPECT_THROW(value.ToString(format), Platform::FormatError) << format;
    }
    // The specifier in the message; an invalid one is the NUL character, shown so that the message is whole.
    const std::pair<const char*, const char*> messages[] = {
        {"x", "Unknown string format 'x'"},
        {"F123", "Unknown string format '\\x00'"},
        {"\x01", "Unknown string format '\\x00'"},
    };
    for (const auto& [format, message] : messages) {
        try {
            value.ToString(format);
            ADD_FAILURE() << format;
        } catch (const Platform::FormatError& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
}

TEST(BigDoubleTest, DigitCountsBeyondTheFormatsAreRefused) {
    using BigNumber = BigDouble::BigNumber;
    const BigDouble value(1.5, 3);
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    // The formatters can be called without the specifier parser, so they check the count on their
    // own. The largest int would overflow as soon as room for a sign or a point were added to it.
    EXPECT_THROW(BigNumber::FormatExponential(value, intMax), Platform::ArgumentOutOfRangeError);
    EXPECT_THROW(BigNumber::FormatFixed(value, intMax), Platform::ArgumentOutOfRangeError);
    EXPECT_THROW(BigNumber::FormatGeneral(value, intMax), Platform::ArgumentOutOfRangeError);
    EXPECT_THROW(BigNumber::FormatFixed(value, 100), Platform::ArgumentOutOfRangeError);
    // 99 is the most a specifier writes; negative counts take the defaults.
    EXPECT_EQ(BigNumber::FormatExponential(value, 99).size(), std::string("1.E+3").size() + 99);
    // The lowest int must act like -1 and cannot be negated, so the test for a missing count has
    // to be "below zero".
    EXPECT_EQ(BigNumber::FormatExponential(value, intMin), "1.5E+3");
    EXPECT_EQ(BigNumber::FormatFixed(value, intMin), "1500.00000000000000000");
    EXPECT_EQ(BigNumber::FormatGeneral(value, intMin), "1500");
}

TEST(BigDoubleTest, ExponentialText) {
    using BigNumber = BigDouble::BigNumber;
    // Digits beyond the fifteenth are zeros, and -1 writes as many as the value needs. When
    // rounding reaches 10, the mantissa restarts at 1 and the exponent goes up: 9.999e3 with two
    // decimals is "1.00E+4", not "10.00E+3". Halves go to even here, 1.125 to 1.12, unlike in the
    // fixed form.
    const std::tuple<BigDouble, int, const char*> cases[] = {
        {BigDouble(1.2345, 3), 2, "1.23E+3"},
        {BigDouble(1.0, 3), 2, "1.00E+3"},           // a mantissa of exactly 1 still gets its decimals
        {BigDouble(-1.0, 3), 0, "-1E+3"},
        {BigDouble(9.999, 3), 2, "1.00E+4"},         // rounding up to 10 moves into the next decade
        {BigDouble(-9.9999, -3), 1, "-1.0E-2"},
        {BigDouble(10.0, 5), 2, "1.00E+6"},          // an unnormalized mantissa counts its digits
        {BigDouble(1.2345, 3), -1, "1.2345E+3"},
        {BigDouble(1.0, 40), -1, "1E+40"},
        {BigDouble(-1.5, -7), 1, "-1.5E-7"},
        {BigDouble::Zero, 2, "0.00E+0"},
        {BigDouble::Zero, -1, "0E+0"},
        // Rounded at the 15 digits kept; a carry to 10 moves into the next decade.
        {BigDouble(std::nextafter(10.0, 0.0), -1), -1, "1E+0"},
        {BigDouble(std::nextafter(1.0, 0.0), 8), -1, "1E+8"},
        {BigDouble(9.999999999999995, -1), -1, "9.99999999999999E-1"},  // 9.99999999999999467 exactly
        {BigDouble(0.9999999999999996, 8), -1, "9.99999999999999E+7"},
        {BigDouble(999.9999999999999, 4), 15, "1.000000000000000E+7"},
        {BigDouble(1.2345678901234567, 0), 16, "1.2345678901234600E+0"},  // further digits are zeros
        {BigDouble(1.125, 0), 2, "1.12E+0"},                              // a half of the exact value to even
        {BigDouble(9.999999999999999, Int64Max - 1), 2, "Infinity"},
        // Zero once normalized: the zero text.
        {BigDouble(0.005, Int64Min + 2), -1, "0E+0"},
        {BigDouble(0.005, Int64Min + 2), 3, "0.000E+0"},
        {NaN, 2, "NaN"},
    };
    for (const auto& [value, places, text] : cases) {
        EXPECT_EQ(BigNumber::FormatExponential(value, places), text) << value.Mantissa() << "e" << value.Exponent() << " E" << places;
    }
}

TEST(BigDoubleTest, FixedText) {
    using BigNumber = BigDouble::BigNumber;
    // The first rounding row shows why one step matters: 9165699955446.497 cut to 15 digits would
    // be 9165699955446.50, and rounding that again would give ...447. A result that rounds to zero
    // loses its minus sign, so -0.00001 with two decimals is "0.00".
    const std::tuple<BigDouble, int, const char*> cases[] = {
        {BigDouble(1.5, 20), 2, "150000000000000000000.00"},
        {BigDouble(-1.5, 20), 0, "-150000000000000000000"},  // the sign is not one of the digits
        {BigDouble(1.2345, 3), 2, "1234.50"},
        {BigDouble(1.5, -1), 2, "0.15"},
        {BigDouble(-1.0, -5), 2, "0.00"},
        {BigDouble(1.0, 17), -1, "100000000000000000.00000000000000000"},
        {BigDouble(10.0, 17), 0, "1000000000000000000"},
        {BigDouble(1.23456789012345678, 20), 1, "123456789012346000000.0"},
        {BigDouble::Zero, 2, "0.00"},
        {BigDouble::Zero, 0, "0"},
        // Normalized first, whatever the exponent.
        {BigDouble(1.5e-17, 17), 2, "1.50"},
        {BigDouble(1e-320, 19), -1, "0.00000000000000000"},
        {BigDouble(0.005, Int64Min + 2), 1, "0.0"},
        // Rounded once from the double's exact value, halves away from zero, at most 15 significant digits.
        {BigDouble(9.165699955446497, 12), 0, "9165699955446"},
        {BigDouble(1.005, 0), 2, "1.00"},  // 1.00499999999999989...
        {BigDouble(2.5, 0), 0, "3"},
        {BigDouble(-2.5, 0), 0, "-3"},
        {BigDouble(1.25, -1), 1, "0.1"},  // 0.125 is exactly a half
        {BigDouble(1.0, -1), 20, "0.10000000000000000000"},
        {BigDouble(6.0, -1), 0, "1"},
        {BigDouble(-5.0, -3), 2, "-0.01"},
        {BigDouble(4.9, -3), 2, "0.00"},
        {BigDouble(9.99, -3), 2, "0.01"},
        {BigDouble(9.9999999999999999, 2), 0, "1000"},
        {NaN, 2, "NaN"},
        {BigDouble(-Inf, 9), 2, "-Infinity"},
    };
    for (const auto& [value, places, text] : cases) {
        EXPECT_EQ(BigNumber::FormatFixed(value, places), text) << value.Mantissa() << "e" << value.Exponent() << " F" << places;
    }
}

TEST(BigDoubleTest, FixedTextBeyondItsLengthIsExponential) {
    // MaxFixedLength characters at most, sign and decimals included; longer texts are the "E" text.
    const std::tuple<BigDouble, const char*, std::size_t> cases[] = {
        {BigDouble(1.5, 4095), "F0", 4096},
        {BigDouble(-1.0, 4094), "F0", 4096},
        {BigDouble(1.0, 4093), "F1", 4096},
        {BigDouble(1.0, 4096), "F0", 0},
        {BigDouble(-1.0, 4095), "F0", 0},
        {BigDouble(1.0, 4000), "F99", 0},
        {BigDouble(1.5, 2'000'000'000), "F", 0},
        {BigDouble(9.999999999999999, 4094), "F0", 4096},  // carries to 4096 characters
        {BigDouble(9.999999999999999, 4095), "F0", 0},     // carries to 4097
    };
    for (const auto& [value, format, length] : cases) {
        const std::string text = value.ToString(format);
        if (length > 0) {
            EXPECT_EQ(text.size(), length) << value.Exponent() << " " << format;
            EXPECT_EQ(text.find('E'), std::string::npos) << value.Exponent() << " " << format;
        } else {
            // The fallback is the plain "E" text, so it still has to read back to the same amount.
            EXPECT_EQ(text, value.ToString("E")) << value.Exponent() << " " << format;
            EXPECT_EQ(BigDouble::Parse(text).ToString(), value.ToString()) << text;
        }
    }
    // The two decimals asked for are dropped along with the fixed layout; with them the text would
    // show 1.50.
    EXPECT_EQ(BigDouble(1.5, 2'000'000'000).ToString("F2"), "1.5E+2000000000");
}

TEST(BigDoubleTest, ParseAcceptsTheStoredForms) {
    // A comma is a decimal point when no exponent follows, so "1,5" is 1.5, but with an exponent
    // it is skipped, so "1,5e3" is 15e3. Text after a second 'e' is ignored, as in "1e5e7".
    // Int64Max itself reads as infinity, which leaves Int64Max - 1 as the highest exponent that
    // stays finite in text.
    const std::pair<const char*, Fields> accepted[] = {
        {"1.5E+25", {1.5, 25}},
        {"12.5e3", {1.25, 4}},
        {"0e5", {0.0, 0}},
        {"1,5", {1.5, 0}},
        {"1,5e3", {1.5, 4}},  // a comma before an exponent groups digits
        {"1E-05", {1.0, -5}},
        {"1E+400", {1.0, 400}},
        {" 2.5 ", {2.5, 0}},
        {"+3", {3.0, 0}},
        {"1e5e7", {1.0, 5}},
        {"1234.5", {1.2345, 3}},
        {"-0.05", {-5.0, -2}},
        {"Infinity", {Inf, 0}},
        {"-Infinity", {-Inf, 0}},
        // An exponent beyond int64 saturates as arithmetic does.
        {"1e99999999999999999999", {Inf, 0}},
        {"-2.5E+99999999999999999999", {-Inf, 0}},
        {"1e-99999999999999999999", {0.0, 0}},
        {"-1e-99999999999999999999", {0.0, 0}},
        {"0e99999999999999999999", {0.0, 0}},
        // Exponents the writer writes as "Infinity" and "0" read as those.
        {"1E9223372036854775807", {Inf, 0}},
        {"-2E9223372036854775807", {-Inf, 0}},
        {"-1E-9223372036854775808", {0.0, 0}},
        {"5E-9223372036854775807", {0.0, 0}},
        {"1E9223372036854775806", {1.0, Int64Max - 1}},
    };
    for (const auto& [text, fields] : accepted) {
        EXPECT_EQ(FieldsOf(BigDouble::Parse(text)), fields) << text;
    }
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Parse("NaN")));
    // Whole digits beyond a double, as the fixed form writes them, with the white space and sign a
    // double takes.
    EXPECT_EQ(FieldsOf(BigDouble::Parse(" -00012345" + std::string(308, '0') + ".50 ")), (Fields{-1.2345, 312}));
    // These are 319 nines, too many for a double mantissa, so they round up to 1e319 and the carry
    // has to reach the exponent.
    EXPECT_EQ(FieldsOf(BigDouble::Parse("+9999999999999999999" + std::string(300, '9'))), (Fields{1.0, 319}));

    // Names of special values are matched exactly, so "infinity" and "nan" fail, and hexadecimal
    // or a fractional exponent is no number here.
    for (const char* text : {"abc", "", "e5", "1e", "1e+", "inf", "nan", "infinity", "1,000,000", "0x10", "1.5e2.5", "- 1"}) {
        EXPECT_THROW(BigDouble::Parse(text), Platform::FormatError) << text;
    }
    // An exponent that saturates is still checked to its end; the stray 'x' must not be swallowed
    // by the overflow.
    EXPECT_THROW(BigDouble::Parse("1e9999999999999999999x"), Platform::FormatError);
    try {
        // Numbers may have white space around them, but a padded NaN is refused, and with an
        // ArgumentError instead of the FormatError of other bad texts.
        BigDouble::Parse(" NaN");
        FAIL();
    } catch (const Platform::ArgumentError& error) {
        EXPECT_EQ(error.Message(), "Invalid argument:  NaN");
    }
}

// Every text BigDouble writes reads back to the same value, also where a fixed text is whole digits
// beyond a double's range (exponents 309 to 4,095) and where it turns exponential (4,096).
TEST(BigDoubleTest, EveryFormatReadsBackAtTheEdgesOfTheFixedForm) {
    for (const std::int64_t exponent : {std::int64_t{308}, std::int64_t{309}, std::int64_t{4095}, std::int64_t{4096}}) {
        // These mantissas have nine digits or fewer, so the 15 written digits lose nothing and the
        // stored fields can be compared exactly.
        for (const double mantissa : {1.2345, -9.87654321, 1.0}) {
            const BigDouble value(mantissa, exponent);
            for (const char* format : {"", "G", "E", "F", "F0", "F2"}) {
                const std::string text = value.ToString(format);
                BigDouble back;
                ASSERT_NO_THROW(back = BigDouble::Parse(text)) << format << " " << text.substr(0, 40);
                EXPECT_EQ(FieldsOf(back), FieldsOf(value)) << format << " " << text.substr(0, 40);
            }
        }
    }
}

TEST(BigDoubleTest, TextRoundTripsFifteenDigits) {
    std::mt19937_64 random(20260101);
    std::uniform_real_distribution<double> mantissas(1.0, 10.0);
    // The widest range stops at half of Int64Max, which leaves room for the exponents in the
    // subtraction and product below.
    const std::int64_t ranges[] = {10, 30, 400, 1'000'000, Int64Max / 2};
    for (const std::int64_t range : ranges) {
        std::uniform_int_distribution<std::int64_t> exponents(-range, range);
        for (int i = 0; i < 400; ++i) {
            const double mantissa = (random() & 1) != 0 ? mantissas(random) : -mantissas(random);
            const BigDouble value(mantissa, exponents(random));
            const std::string text = value.ToString();
            const BigDouble back = BigDouble::Parse(text);
            ASSERT_EQ(back.ToString(), text) << text;
            // Rounding to 15 digits moves a normalized value by at most 5e-15 of its size, so a
            // relative distance of 1e-14 leaves room for the parse and the subtraction but not for
            // a lost digit.
            ASSERT_TRUE(BigDouble::Abs(back - value) <= BigDouble::Abs(value) * BigDouble(1e-14))
                << text << " from " << mantissa << "e" << value.Exponent();
        }
    }
}

TEST(BigDoubleTest, WrittenTextWritesBackByteForByte) {
    // Values whose text sits on an edge: near whole numbers, a hair below or above a power of ten, sums
    // near a carry, unnormalized mantissas, and each at exponents across the layouts.
    std::vector<BigDouble> values = {
        BigDouble::Parse("9.99999999999998E+30") + BigDouble::Parse("1E+16"),
        BigDouble::Parse("19.9999999999"),
        BigDouble(1e300, 25),
        BigDouble(0.9999999999999996, 8),
        BigDouble::PositiveInfinity,
        BigDouble::NegativeInfinity,
    };
    // Most edges lie where 15 digits decide between staying and carrying. 12.5, 0.125 and those
    // just below 1 are stored unnormalized by the two-argument constructor, so the writer must
    // normalize them itself.
    const double edges[] = {1.0, 1.0000000000000002, 9.999999999999998, 9.99999999999999, 9.999999999999995, 1.99999999999,
                            4.999999999999995, 0.99999999999999, 12.5, 0.125};
    // The values cluster where the layout changes and at both ends of the range. At Int64Max - 2 a
    // mantissa of 12.5 moves the exponent to Int64Max - 1, the last one not written as "Infinity".
    const std::int64_t exponents[] = {-30, -8, -7, -6, -5, -1, 0, 1, 10, 13, 14, 15, 16, 17, 19, 20, 21, 300, Int64Max - 2, -Int64Max + 1};
    for (const double mantissa : edges) {
        for (const std::int64_t exponent : exponents) {
            values.emplace_back(mantissa, exponent);
            values.emplace_back(-mantissa, exponent);
        }
    }
    std::mt19937_64 random(31);
    for (int i = 0; i < 2000; ++i) {
        // Sums are included because addition cuts at fourteen decimals, which leaves mantissas
        // that parsing alone does not produce.
        values.push_back(BigDouble(std::uniform_real_distribution<double>(1.0, 10.0)(random), 15) +
                         BigDouble(std::uniform_real_distribution<double>(1.0, 10.0)(random), static_cast<std::int64_t>(random() % 16)));
    }
    for (const BigDouble value : values) {
        for (const char* format : {"", "E"}) {
            const std::string written = value.ToString(format);
            // Compares texts, not values: the first writing may round, but after that nothing may
            // change, or an amount would drift with each save and load.
            const std::string rewritten = BigDouble::Parse(written).ToString(format);
            ASSERT_EQ(rewritten, written) << value.Mantissa() << "e" << value.Exponent() << " " << format;
            ASSERT_EQ(BigDouble::Parse(rewritten).ToString(format), written);
        }
    }
    // 1e16 is exactly one unit in the fourteenth decimal of 9.99999999999998e30, so the sum ends
    // in 9 and must not be shown as 1E+31.
    EXPECT_EQ(values[0].ToString(), "9.99999999999999E+30");
}

// The digits of a text form against std::to_chars, which rounds a double's exact value correctly: the
// exponential form of the mantissa, and the fixed form of the value's double.
TEST(BigDoubleTest, TextFormsRoundOnceFromTheExactValue) {
    using BigNumber = BigDouble::BigNumber;
    // Returns the library's text as the reference. The buffer needs no terminator because the
    // string is built up to the end pointer that to_chars returns.
    const auto chars = [](double x, std::chars_format format, int precision) {
        char buffer[128];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, x, format, precision).ptr);
    };
    std::mt19937_64 random(4242);
    std::uniform_real_distribution<double> mantissas(1.0, 10.0);
    for (int i = 0; i < 3000; ++i) {
        const double mantissa = (random() & 1) != 0 ? mantissas(random) : -mantissas(random);
        // Exponents run from -20 to 20 and places from 0 to 14, so the exponential form never asks
        // for more than the 15 digits the writer keeps.
        const auto exponent = static_cast<std::int64_t>(random() % 41) - 20;
        const int places = static_cast<int>(random() % 15);
        const BigDouble value(mantissa, exponent);

        // "d.ddde+XX" of the mantissa: its digits, then the exponent moved by a carry to 10.
        const std::string reference = chars(mantissa, std::chars_format::scientific, places);
        const std::size_t e = reference.find('e');
        // The reference shows the mantissa alone, so its exponent is 0, or 1 after a carry: 9.99
        // with one place gives "1.0e+01", and a value with exponent 3 must then show 4.
        const std::int64_t shown = exponent + std::stoll(reference.substr(e + 1));
        const std::string exponential = reference.substr(0, e) + (shown >= 0 ? "E+" : "E") + std::to_string(shown);
        ASSERT_EQ(BigNumber::FormatExponential(value, places), exponential) << mantissa << "e" << exponent;

        // The fixed text where its digits stay within 15 significant ones.
        const double plain = mantissa * BigDouble::PowersOf10::Lookup(exponent);
        // The digits before the point are exponent + 1, so exponent 3 with two places needs 6.
        // Beyond 15 the writer fills with zeros where to_chars prints the digits of the exact
        // double, and the texts would differ.
        if (exponent + 1 + places <= 15 && exponent < 17) {
            std::string fixed = chars(plain, std::chars_format::fixed, places);
            // A text made only of '-', '0' and '.' is a value rounded away to nothing, such as
            // "-0.00", which the writer shows without the sign.
            if (fixed.find_first_not_of("-0.") == std::string::npos && fixed.front() == '-') {
                fixed.erase(0, 1);  // never a negative zero
            }
            ASSERT_EQ(BigNumber::FormatFixed(value, places), fixed) << mantissa << "e" << exponent << " F" << places;
        }
    }
}

TEST(BigDoubleTest, HashOfTheStoredFields) {
    EXPECT_EQ(BigDouble(1.0).GetHashCode(), 657457152);  // 1072693248 * 397, wrapped
    // The two zeros compare equal, so the sign bit of -0.0 must not reach the hash.
    EXPECT_EQ(BigDouble::Zero.GetHashCode(), BigDouble(-0.0, 0).GetHashCode());
    // The signed code goes through a 32-bit unsigned type first; converting a negative one
    // straight to a wider size_t would fill the upper bits with ones.
    EXPECT_EQ(std::hash<BigDouble>{}(BigDouble(2.0, 7)), static_cast<std::uint32_t>(BigDouble(2.0, 7).GetHashCode()));
    // Equal by the tolerant ==, yet hashed apart.
    EXPECT_TRUE(BigDouble(1.0, 3) == BigDouble(10.0, 2));
    // In an unordered container (1, 3) and (10, 2) can thus stand as two separate keys, so amounts
    // used as keys should share one stored form.
    EXPECT_NE(BigDouble(1.0, 3).GetHashCode(), BigDouble(10.0, 2).GetHashCode());
}

// Runs the same checks for any nlohmann document type, since the conversions must not depend on
// whether an object keeps its keys sorted or in insertion order.
template <typename Json>
void ExpectJsonConversions() {
    EXPECT_EQ(Json(BigDouble(1.5, 25)).dump(), "\"1.5E+25\"");
    EXPECT_EQ(Json(BigDouble::Zero).dump(), "\"0\"");
    // A null reads as zero. The value 10000000000000000000 is above the int64 maximum, so it is
    // held as an unsigned number and would turn negative if read as signed.
    const std::pair<Json, Fields> read[] = {
        {Json("1.5E+25"), {1.5, 25}},
        {Json(nullptr), {0.0, 0}},
        {Json(1234.5), {1.2345, 3}},
        {Json(42), {4.2, 1}},
        {Json(std::uint64_t{10000000000000000000u}), {1.0, 19}},
        {Json(-3), {-3.0, 0}},
    };
    for (const auto& [json, fields] : read) {
        EXPECT_EQ(FieldsOf(json.template get<BigDouble>()), fields) << json.dump();
    }
    // Whatever the cause, the caller gets a FormatError. That includes " NaN", for which Parse on
    // its own raises an ArgumentError.
    for (const char* text : {R"(true)", R"([1])", R"({"a":1})", R"("abc")", R"(" NaN")"}) {
        EXPECT_THROW(Json::parse(text).template get<BigDouble>(), Platform::FormatError) << text;
    }
    try {
        Json::parse(R"("12x")").template get<BigDouble>();
        FAIL();
    } catch (const Platform::FormatError& error) {
        // The message quotes the text twice: once from the JSON conversion and once from the
        // number parser whose error it carries along.
        EXPECT_EQ(error.Message(), "Invalid big number \"12x\": Input string was not in a correct format: \"12x\"");
    }
    // Members of records: an amount inside a document round-trips through its text.
    Json document;
    document["gold"] = BigDouble(7.25, 40);
    EXPECT_EQ(FieldsOf(Json::parse(document.dump())["gold"].template get<BigDouble>()), (Fields{7.25, 40}));
}

TEST(BigDoubleTest, JsonIsTheTextInAString) {
    ExpectJsonConversions<nlohmann::json>();
    ExpectJsonConversions<nlohmann::ordered_json>();
}

TEST(BigDoubleTest, SavedAmountsKeepInfinitiesAndNeverNaN) {
    using Platform::LogLevel;
    // An infinity is an amount the game can hold: written as its text and read back.
    for (const BigDouble infinity : {BigDouble::PositiveInfinity, BigDouble::NegativeInfinity, BigDouble(Inf, 12)}) {
        const nlohmann::json json = infinity;
        EXPECT_EQ(json.get<std::string>(), infinity.Mantissa() > 0 ? "Infinity" : "-Infinity");
        // The exponent of 12 in the third case is not saved: the text holds only the sign, so the
        // amount comes back with exponent 0.
        EXPECT_EQ(FieldsOf(json.get<BigDouble>()), (Fields{infinity.Mantissa(), 0}));
    }
    // A NaN never is: "0" with an error when written, 0 with a warning when read, as a value and as a key.
    const Platform::ScopedLogCapture log;
    EXPECT_EQ(nlohmann::json(NaN).dump(), "\"0\"");
    EXPECT_EQ(ToJsonKey(NaN), "0");
    // One line comes from the value and one from the key, so a NaN key is reported just as a NaN
    // value is.
    EXPECT_EQ(log.Lines(), (std::vector<Platform::LogLine>(2, {LogLevel::Error, "A NaN amount was saved as 0."})));
    const Platform::ScopedLogCapture reading;
    EXPECT_EQ(FieldsOf(nlohmann::json("NaN").get<BigDouble>()), (Fields{0.0, 0}));
    // Starts at one so that the zero checked below has to come from FromJsonKey.
    BigDouble key = BigDouble::One;
    FromJsonKey("NaN", key);
    EXPECT_EQ(FieldsOf(key), (Fields{0.0, 0}));
    // Reading logs a warning where writing logs an error, though both replace the NaN by zero.
    EXPECT_EQ(reading.Lines(), (std::vector<Platform::LogLine>(2, {LogLevel::Warning, "A saved amount of NaN was read as 0."})));
    // ToString still shows it.
    EXPECT_EQ(NaN.ToString(), "NaN");
}

TEST(BigDoubleTest, DictionaryKeysAndFormatting) {
    EXPECT_EQ(ToJsonKey(BigDouble(1.5, 25)), "1.5E+25");
    BigDouble key;
    FromJsonKey("2.5e3", key);
    EXPECT_EQ(FieldsOf(key), (Fields{2.5, 3}));
    EXPECT_THROW(FromJsonKey("two", key), Platform::FormatError);

    // The part after the colon is handed to BigDouble as its own specifier, so F2 gives the same
    // "1234.50" as ToString. An unknown letter such as 'q' therefore fails with the FormatError of
    // the type.
    EXPECT_EQ(Platform::Text::Format("{0} gold, {1:F2} gems", BigDouble(1.5, 25), BigDouble(1.2345, 3)),
              "1.5E+25 gold, 1234.50 gems");
    EXPECT_EQ(fmt::format("{}", BigDouble(3.0, -7)), "3E-7");
    EXPECT_THROW(Platform::Text::Format("{0:q}", BigDouble(1.0)), Platform::FormatError);
}

TEST(BigDoubleTest, MemberFormsForwardToTheOperations) {
    // A negative, fractional value tells the operations apart: Floor gives -3 and Ceiling -2, and
    // a member that forwarded to the wrong one would show. The product -2.5 * 4 = -10 also has to
    // come back normalized, as (-1, 1).
    const BigDouble value(-2.5, 0);
    EXPECT_EQ(FieldsOf(value.Abs()), (Fields{2.5, 0}));
    EXPECT_EQ(FieldsOf(value.Floor()), (Fields{-3.0, 0}));
    EXPECT_EQ(FieldsOf(value.Ceiling()), (Fields{-2.0, 0}));
    EXPECT_EQ(FieldsOf(value.Pow(2)), (Fields{6.25, 0}));
    EXPECT_EQ(FieldsOf(value.Multiply(BigDouble(4.0))), (Fields{-1.0, 1}));
    EXPECT_EQ(FieldsOf(value.Max(BigDouble(1.0))), (Fields{1.0, 0}));
    EXPECT_EQ(value.Sign(), -1);
}

}  // namespace
}  // namespace Scripts::Utils::MathUtils
