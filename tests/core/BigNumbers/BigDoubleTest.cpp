#include <gtest/gtest.h>

#include <algorithm>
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
#include "text/Format.h"

namespace Scritps::Utils::MathUtils {
namespace {

using Fields = std::pair<double, std::int64_t>;

Fields FieldsOf(BigDouble value) { return {value.Mantissa(), value.Exponent()}; }

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
constexpr double Inf = std::numeric_limits<double>::infinity();
const BigDouble NaN = BigDouble::NaN;

struct FieldsCase {
    const char* name;
    BigDouble actual;
    Fields expected;
};

void ExpectFields(const std::vector<FieldsCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(FieldsOf(c.actual), c.expected) << c.name;
    }
}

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
    });
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble(std::nan(""))));
    EXPECT_EQ(BigDouble(std::nan("")).Exponent(), Int64Min);
    EXPECT_TRUE(BigDouble::IsPositiveInfinity(BigDouble(Inf)));
    EXPECT_TRUE(BigDouble::IsNegativeInfinity(BigDouble(-Inf)));
}

TEST(BigDoubleTest, AdditionKeepsFourteenDecimalsOfTheLargerOperand) {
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
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::PositiveInfinity + BigDouble::NegativeInfinity));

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
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Max(NaN, BigDouble(1.0))));
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Min(BigDouble(1.0), NaN)));
    EXPECT_EQ(BigDouble::Sign(BigDouble(-2.0, 40)), -1);
    EXPECT_EQ(BigDouble::Sign(BigDouble::Zero), 0);
    EXPECT_THROW(BigDouble::Sign(NaN), Platform::ArithmeticError);
}

struct OrderCase {
    BigDouble a;
    BigDouble b;
    bool less;
    bool greater;
};

TEST(BigDoubleTest, OrderingIsExact) {
    const BigDouble zero = BigDouble::Zero;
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
        EXPECT_EQ(c.a <= c.b, !nan && !c.greater) << c.a << " <= " << c.b;
        EXPECT_EQ(c.a >= c.b, !nan && !c.less) << c.a << " >= " << c.b;
    }
}

TEST(BigDoubleTest, EqualityIsTolerantAndAsymmetric) {
    EXPECT_TRUE(BigDouble(1.00005, 3) == BigDouble(1.0, 3));
    EXPECT_FALSE(BigDouble(1.0002, 3) == BigDouble(1.0, 3));
    EXPECT_TRUE(BigDouble(1.0, -30) == BigDouble::Zero);
    EXPECT_FALSE(BigDouble::Zero == BigDouble(1.0, -30));
    EXPECT_TRUE(BigDouble(1.0, 3) == BigDouble(10.0, 2));
    EXPECT_TRUE(BigDouble(5.0) == 5);
    EXPECT_FALSE(NaN == NaN);
    EXPECT_TRUE(NaN != NaN);
    EXPECT_TRUE(BigDouble::PositiveInfinity == BigDouble(Inf));
    EXPECT_FALSE(BigDouble::PositiveInfinity == BigDouble::NegativeInfinity);
    EXPECT_FALSE(BigDouble::PositiveInfinity == BigDouble(1.0, 400));
    EXPECT_FALSE(BigDouble(1.0, Int64Max) == BigDouble(1.0, Int64Min + 1));

    EXPECT_TRUE(BigDouble(1.0).Equals(BigDouble(1.05), 0.1));
    EXPECT_FALSE(BigDouble(1.0).Equals(BigDouble(1.05), 0.01));
    EXPECT_FALSE(NaN.Equals(NaN, 1.0));
}

TEST(BigDoubleTest, CompareToSortsNaNFirst) {
    std::vector<BigDouble> values = {BigDouble(2.0, 5), BigDouble(-3.0, 2), BigDouble::Zero, NaN, BigDouble(-1.0, 7),
                                     BigDouble(1.0, -3), BigDouble::PositiveInfinity, BigDouble(9.0, 5)};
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
    const std::pair<BigDouble, double> cases[] = {
        {BigDouble(1.0, 400), Inf},
        {BigDouble(-1.0, 400), -Inf},
        {BigDouble(5.0, -330), 0.0},
        {BigDouble(5.0, -324), std::numeric_limits<double>::denorm_min()},
        {BigDouble(-5.0, -324), -std::numeric_limits<double>::denorm_min()},
        {BigDouble(1.00000000000001, 2), 100.0},
        {BigDouble(1.2345, 3), 1234.5},
        {BigDouble(1.7976931348623157, 308), 1.7976931348623157e308},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(value.ToDouble(), expected) << value;
    }
    EXPECT_TRUE(std::isnan(NaN.ToDouble()));
    EXPECT_NE(BigDouble(1.00000000000001, -2).ToDouble(), 0.01);  // no snapping below one
}

TEST(BigDoubleTest, RoundingFamilyCutsOverAtItsExponents) {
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
    const BigDouble viaLogs = BigDouble::Pow(BigDouble(2.0), 1100.0);
    EXPECT_EQ(viaLogs.Exponent(), 331);
    EXPECT_NEAR(viaLogs.Mantissa(), 1.3582985265193575, 1e-8);
    const BigDouble negativeOdd = BigDouble::Pow(BigDouble(-2.0), 1101.0);
    EXPECT_EQ(negativeOdd.Exponent(), 331);
    EXPECT_NEAR(negativeOdd.Mantissa(), -2.716597053038715, 1e-8);

    const BigDouble tenTo2point5 = BigDouble::Pow(BigDouble(1.0, 1), 2.5);
    EXPECT_EQ(tenTo2point5.Exponent(), 2);
    EXPECT_NEAR(tenTo2point5.Mantissa(), std::sqrt(10.0), 1e-12);
    const BigDouble pow10Fraction = BigDouble::Pow10(-2.5);
    EXPECT_EQ(pow10Fraction.Exponent(), -3);
    EXPECT_NEAR(pow10Fraction.Mantissa(), std::sqrt(10.0), 1e-12);

    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Pow(BigDouble(-4.0), 0.5)));
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Pow(NaN, 2.0)));
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Pow(NaN, std::int64_t{2})));
}

TEST(BigDoubleTest, LogarithmsRootsAndFactorial) {
    EXPECT_DOUBLE_EQ(BigDouble::Log10(BigDouble(1.0, 100)), 100.0);
    EXPECT_DOUBLE_EQ(BigDouble(2.0, 3).Log10(), 3.0 + std::log10(2.0));
    EXPECT_TRUE(std::isnan(BigDouble::Log10(BigDouble(-1.0, 2))));
    EXPECT_DOUBLE_EQ(BigDouble::AbsLog10(BigDouble(-1.0, 2)), 2.0);
    EXPECT_NEAR(BigDouble::Ln(BigDouble(1.0, 1)), std::log(10.0), 1e-12);
    EXPECT_NEAR(BigDouble::Log2(BigDouble(1.024, 3)), 10.0, 1e-12);
    EXPECT_NEAR(BigDouble::Log(BigDouble(8.0), 2.0), 3.0, 1e-12);
    EXPECT_TRUE(std::isnan(BigDouble::Log(BigDouble(8.0), 0.0)));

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
    EXPECT_NEAR(three, 6.0, 1e-4);
    EXPECT_NE(three, 6.0);
    const BigDouble thousand = BigDouble(1000.0).Factorial();
    EXPECT_EQ(thousand.Exponent(), 2567);
    EXPECT_NEAR(thousand.Mantissa(), 4.0238726007709377, 1e-6);

    EXPECT_NEAR(BigDouble::Exp(BigDouble(1.0)).ToDouble(), 2.718281828459045, 1e-12);
    EXPECT_NEAR(BigDouble::Sinh(BigDouble(1.0)).ToDouble(), std::sinh(1.0), 1e-12);
    EXPECT_NEAR(BigDouble::Tanh(BigDouble(0.5)).ToDouble(), std::tanh(0.5), 1e-12);
    EXPECT_NEAR(BigDouble::Asinh(BigDouble(2.0)), std::asinh(2.0), 1e-12);
    EXPECT_NEAR(BigDouble::Atanh(BigDouble(0.5)), std::atanh(0.5), 1e-12);
    EXPECT_TRUE(std::isnan(BigDouble::Atanh(BigDouble(1.0))));
}

TEST(BigDoubleTest, PowersOfTenTable) {
    const double* powers = BigDouble::PowersOf10::Powers();
    EXPECT_EQ(powers[0], 9.8813129168249309e-324);
    EXPECT_EQ(powers[BigDouble::PowersOf10::IndexOf0], 1.0);
    EXPECT_EQ(powers[631], 1e308);
    EXPECT_EQ(BigDouble::PowersOf10::Lookup(23), 1e23);  // correctly rounded, unlike a product of tens
    EXPECT_EQ(BigDouble::PowersOf10::Lookup(-5), 1e-5);
    EXPECT_THROW(BigDouble::PowersOf10::Lookup(309), Platform::IndexOutOfRangeError);
    EXPECT_THROW(BigDouble::PowersOf10::Lookup(-324), Platform::IndexOutOfRangeError);
}

TEST(BigDoubleTest, GeneralTextOfEveryRange) {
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
        {BigDouble(9.9999999999999999, 30), "10E+30"},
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
    const std::tuple<const char*, char, int> specifiers[] = {
        {"", 'R', -1}, {"G", 'G', -1}, {"G3", 'G', 3}, {"F12", 'F', 12}, {"F05", 'F', 5}, {"E99", 'E', 99},
        {"x", 'x', -1}, {"F123", '\0', -1}, {"1F", '\0', -1}, {"Gx", '\0', -1}, {"G3x", '\0', -1},
    };
    for (const auto& [format, letter, digits] : specifiers) {
        int parsed = 0;
        EXPECT_EQ(BigDouble::BigNumber::ParseFormatSpecifier(format, parsed), letter) << format;
        EXPECT_EQ(parsed, digits) << format;
    }

    const BigDouble value(1.2345, 3);
    const std::pair<const char*, const char*> texts[] = {
        {"R", "1234.5"}, {"G", "1234.5"}, {"G3", "1.23E+03"}, {"G0", "1234.5"}, {"E2", "1.23E+3"}, {"E", "1.2345E+3"},
        {"E0", "1E+3"}, {"F2", "1234.50"}, {"F0", "1235"}, {"F", "1234.50000000000000000"},
    };
    for (const auto& [format, text] : texts) {
        EXPECT_EQ(value.ToString(format), text) << format;
    }
    EXPECT_EQ(BigDouble(1.2345, 25).ToString("G3"), "1.23E+25");
    for (const char* format : {"x", "g", "e2", "F123", "1"}) {
        EXPECT_THROW(value.ToString(format), Platform::FormatError) << format;
    }
    try {
        value.ToString("x");
        FAIL();
    } catch (const Platform::FormatError& error) {
        EXPECT_EQ(error.Message(), "Unknown string format 'x'");
    }
}

TEST(BigDoubleTest, ExponentialText) {
    using BigNumber = BigDouble::BigNumber;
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
    };
    for (const auto& [value, places, text] : cases) {
        EXPECT_EQ(BigNumber::FormatExponential(value, places), text) << value.Mantissa() << "e" << value.Exponent() << " E" << places;
    }
}

TEST(BigDoubleTest, FixedText) {
    using BigNumber = BigDouble::BigNumber;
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
    };
    for (const auto& [value, places, text] : cases) {
        EXPECT_EQ(BigNumber::FormatFixed(value, places), text) << value.Mantissa() << "e" << value.Exponent() << " F" << places;
    }
}

TEST(BigDoubleTest, ParseAcceptsTheStoredForms) {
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
    };
    for (const auto& [text, fields] : accepted) {
        EXPECT_EQ(FieldsOf(BigDouble::Parse(text)), fields) << text;
    }
    EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Parse("NaN")));

    for (const char* text : {"abc", "", "e5", "1e", "1e+", "inf", "nan", "infinity", "1,000,000", "0x10", "1.5e2.5", "- 1"}) {
        EXPECT_THROW(BigDouble::Parse(text), Platform::FormatError) << text;
    }
    EXPECT_THROW(BigDouble::Parse("1e99999999999999999999"), Platform::OverflowError);
    try {
        BigDouble::Parse(" NaN");
        FAIL();
    } catch (const Platform::ArgumentError& error) {
        EXPECT_EQ(error.Message(), "Invalid argument:  NaN");
    }
}

TEST(BigDoubleTest, TextRoundTripsFifteenDigits) {
    std::mt19937_64 random(20260101);
    std::uniform_real_distribution<double> mantissas(1.0, 10.0);
    const std::int64_t ranges[] = {10, 30, 400, 1'000'000, Int64Max / 2};
    for (const std::int64_t range : ranges) {
        std::uniform_int_distribution<std::int64_t> exponents(-range, range);
        for (int i = 0; i < 400; ++i) {
            const double mantissa = (random() & 1) != 0 ? mantissas(random) : -mantissas(random);
            const BigDouble value(mantissa, exponents(random));
            const std::string text = value.ToString();
            const BigDouble back = BigDouble::Parse(text);
            ASSERT_EQ(back.ToString(), text) << text;
            ASSERT_TRUE(BigDouble::Abs(back - value) <= BigDouble::Abs(value) * BigDouble(1e-14))
                << text << " from " << mantissa << "e" << value.Exponent();
        }
    }
}

TEST(BigDoubleTest, HashOfTheStoredFields) {
    EXPECT_EQ(BigDouble(1.0).GetHashCode(), 657457152);  // 1072693248 * 397, wrapped
    EXPECT_EQ(BigDouble::Zero.GetHashCode(), BigDouble(-0.0, 0).GetHashCode());
    EXPECT_EQ(std::hash<BigDouble>{}(BigDouble(2.0, 7)), static_cast<std::uint32_t>(BigDouble(2.0, 7).GetHashCode()));
    // Equal by the tolerant ==, yet hashed apart.
    EXPECT_TRUE(BigDouble(1.0, 3) == BigDouble(10.0, 2));
    EXPECT_NE(BigDouble(1.0, 3).GetHashCode(), BigDouble(10.0, 2).GetHashCode());
}

template <typename Json>
void ExpectJsonConversions() {
    EXPECT_EQ(Json(BigDouble(1.5, 25)).dump(), "\"1.5E+25\"");
    EXPECT_EQ(Json(BigDouble::Zero).dump(), "\"0\"");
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
    for (const char* text : {R"(true)", R"([1])", R"({"a":1})", R"("abc")", R"("1e99999999999999999999")", R"(" NaN")"}) {
        EXPECT_THROW(Json::parse(text).template get<BigDouble>(), Platform::FormatError) << text;
    }
    try {
        Json::parse(R"("12x")").template get<BigDouble>();
        FAIL();
    } catch (const Platform::FormatError& error) {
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

TEST(BigDoubleTest, DictionaryKeysAndFormatting) {
    EXPECT_EQ(ToJsonKey(BigDouble(1.5, 25)), "1.5E+25");
    BigDouble key;
    FromJsonKey("2.5e3", key);
    EXPECT_EQ(FieldsOf(key), (Fields{2.5, 3}));
    EXPECT_THROW(FromJsonKey("two", key), Platform::FormatError);

    EXPECT_EQ(Platform::Text::Format("{0} gold, {1:F2} gems", BigDouble(1.5, 25), BigDouble(1.2345, 3)),
              "1.5E+25 gold, 1234.50 gems");
    EXPECT_EQ(fmt::format("{}", BigDouble(3.0, -7)), "3E-7");
    EXPECT_THROW(Platform::Text::Format("{0:q}", BigDouble(1.0)), Platform::FormatError);
}

TEST(BigDoubleTest, MemberFormsForwardToTheOperations) {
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
}  // namespace Scritps::Utils::MathUtils
