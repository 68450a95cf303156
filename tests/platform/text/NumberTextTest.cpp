/*
 * Checks the conversions between numbers and text in both directions: general, shortest and fixed
 * formatting, and the strict parsing of integers and doubles. Each parser comes in two forms that
 * must agree on what they accept: Parse throws FormatError for malformed text and OverflowError
 * for a value out of range, while TryParse gives nullopt for both. The last test joins the two
 * directions and reads formatted text back.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "errors/Error.h"
#include "text/NumberText.h"

namespace Platform::Text {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaNValue = std::numeric_limits<double>::quiet_NaN();

// The digits are significant digits, not decimals: 123.456 with 3 gives "123".
struct GeneralCase {
    double value;
    int digits;
    const char* text;
};

TEST(NumberTextTest, FormatGeneralFollowsTheGeneralRules) {
    // Exponent form is used when the decimal exponent, taken after rounding, is below -4 or not
    // below the digit count. So 1234.5678 at 3 digits has exponent 3 and gives 1.23E+03, while
    // 123.456 has exponent 2 and stays plain. The count asked for decides this even where the
    // digits are capped at 17: 1e18 with 20 stays plain because 18 is below 20.
    const GeneralCase cases[] = {
        {0.0, 15, "0"},
        {-0.0, 15, "0"},
        {1.0, 15, "1"},
        {-1.5, 15, "-1.5"},
        {1234.5, 15, "1234.5"},
        {0.1 + 0.2, 15, "0.3"},
        {123456789012345.0, 15, "123456789012345"},
        {1e15, 15, "1E+15"},
        {999999999999999.9, 15, "1E+15"},  // rounding carries into the next decade and the notation
        {1.5e17, 15, "1.5E+17"},
        {123456789012345678.0, 15, "1.23456789012346E+17"},
        {1e100, 15, "1E+100"},
        {0.0001, 15, "0.0001"},
        {0.00012345, 15, "0.00012345"},
        {1e-5, 15, "1E-05"},
        {-1.5e-6, 15, "-1.5E-06"},
        {std::numeric_limits<double>::denorm_min(), 15, "4.94065645841247E-324"},
        {1.7976931348623157e308, 15, "1.79769313486232E+308"},
        {1234.5678, 3, "1.23E+03"},
        {123.456, 3, "123"},
        {99999.0, 5, "99999"},
        {999999.0, 5, "1E+06"},
        {0.000123456, 2, "0.00012"},
        {1234.5, 0, "1234.5"},  // zero or fewer digits means the default 15
        {0.1, 17, "0.10000000000000001"},
        {0.1, 20, "0.10000000000000001"},  // a double has no more than 17 meaningful digits
        {1e18, 20, "1000000000000000000"},
        {NaNValue, 15, "NaN"},
        {Inf, 15, "Infinity"},
        {-Inf, 3, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value, c.digits), c.text) << c.value << " G" << c.digits;
    }
    EXPECT_EQ(FormatGeneral(2.5), "2.5");
}

TEST(NumberTextTest, FormatShortestReadsBackAsTheSameFloat) {
    // The exponent is written with a small e here, unlike in FormatGeneral, and negative zero
    // loses its sign.
    const std::pair<float, const char*> cases[] = {
        {4.99f, "4.99"}, {0.1f, "0.1"}, {-2.5f, "-2.5"}, {100.0f, "100"}, {1e38f, "1e+38"}, {-0.0f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"}, {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatShortest(value), text) << text;
    // The limits are among these: the largest float, the smallest normal one and the smallest
    // subnormal one. 16777217 has no float of its own and is already 16777216 when it is
    // formatted.
    for (const float value : {4.99f, 0.1f, 3.4028235e38f, 1.17549435e-38f, 1.4e-45f, 16777217.0f, 0.3f}) {
        const std::string text = FormatShortest(value);
        float back = 0;
        // On a failed read from_chars leaves its target alone, so back stays 0 and differs from
        // each value in the list.
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
}

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

TEST(NumberTextTest, FormatFixedRoundsFifteenDigitsThenTheDecimals) {
    // Two roundings follow each other: first to 15 significant digits, then to the decimals with
    // halves going away from zero. Thus 0.125 gives 0.13 and -2.5 gives -3, and 12345678901234567
    // becomes 12345678901234600 even with no decimals. A negative value that rounds to zero loses
    // its sign, as -0.001 does.
    const FixedCase cases[] = {
        {1234.5, 2, "1234.50"},
        {0.0, 0, "0"},
        {0.0, 2, "0.00"},
        {-0.001, 2, "0.00"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},
        {1.005, 2, "1.01"},  // 1.00499999999999989 is 1.005 at 15 digits
        {9.995, 2, "10.00"},
        {999.96, 1, "1000.0"},
        {0.0004, 3, "0.000"},
        {0.0005, 3, "0.001"},
        {-123.456, 0, "-123"},
        {0.1, 20, "0.10000000000000000000"},
        {1e20, 2, "100000000000000000000.00"},
        {12345678901234567.0, 0, "12345678901234600"},
        {1e-20, 2, "0.00"},
        {NaNValue, 2, "NaN"},
        {-Inf, 2, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
    }
    EXPECT_THROW(FormatFixed(1.0, -1), ArgumentOutOfRangeError);
}

TEST(NumberTextTest, IntegersAllowWhiteSpaceAndOneSign) {
    // These values fit 32 bits, so one table serves both widths. The lowest is written as a
    // subtraction because 2147483648 does not fit an int before the minus is applied.
    const std::pair<const char*, std::int64_t> accepted[] = {
        {"0", 0}, {" 42 ", 42}, {"+7", 7}, {"\t-5\r\n", -5}, {"007", 7}, {"-0", 0},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, value] : accepted) {
        EXPECT_EQ(ParseInt32(text), value) << text;
        EXPECT_EQ(ParseInt64(text), value) << text;
        // An optional equals a plain value only when it holds that value, so a nullopt fails here
        // too.
        EXPECT_EQ(TryParseInt32(text), value) << text;
    }
    EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ParseInt64(" -9223372036854775808"), std::numeric_limits<std::int64_t>::min());

    // The last text is both too large and malformed, and the format error wins: the parser has to
    // look at the rest of the text even after the number has overflowed. Without the x the same
    // digits are an OverflowError, as the last loop shows.
    for (const char* text : {"", " ", "+", "-", "1.0", "1e3", "0x10", "1 2", "- 1", "++1", "+-1", "abc", "5-",
                             "99999999999999999999x"}) {
        EXPECT_THROW(ParseInt32(text), FormatError) << text;
        EXPECT_THROW(ParseInt64(text), FormatError) << text;
        EXPECT_EQ(TryParseInt64(text), std::nullopt) << text;
    }
    // One past each end of the 32-bit range: too large for ParseInt32 but ordinary for ParseInt64.
    for (const char* text : {"2147483648", "-2147483649"}) {
        EXPECT_THROW(ParseInt32(text), OverflowError) << text;
        EXPECT_EQ(TryParseInt32(text), std::nullopt) << text;
        EXPECT_NO_THROW(ParseInt64(text));
    }
    for (const char* text : {"9223372036854775808", "-9223372036854775809", "99999999999999999999"}) {
        EXPECT_THROW(ParseInt64(text), OverflowError) << text;
        EXPECT_EQ(TryParseInt64(text), std::nullopt) << text;
    }
}

TEST(NumberTextTest, ErrorsCarryTheirMessages) {
    try {
        ParseInt32("2147483648");
        // Reached only when the parse returns instead of throwing, so a silent acceptance fails
        // the test.
        FAIL();
    } catch (const OverflowError& error) {
        EXPECT_EQ(error.Message(), "Value was either too large or too small for an Int32.");
    }
    try {
        ParseDouble("1.2.3");
        FAIL();
    } catch (const FormatError& error) {
        EXPECT_EQ(error.Message(), "Input string was not in a correct format: \"1.2.3\"");
    }
    EXPECT_THROW(ParseDouble("1e999"), OverflowError);
}

TEST(NumberTextTest, DoublesAcceptOnlyTheInvariantForms) {
    // A value too small for a double is no error but reads as zero, as 2e-400 does; only a value
    // too large is refused.
    const std::pair<const char*, double> accepted[] = {
        {"0", 0.0}, {"1.5", 1.5}, {" -2.25 ", -2.25}, {"+3", 3.0}, {".5", 0.5}, {"5.", 5.0},
        {"1e3", 1000.0}, {"1E-05", 1e-5}, {"1.5E+25", 1.5e25}, {"0.1", 0.1}, {"2e-400", 0.0},
        {"4.9406564584124654E-324", std::numeric_limits<double>::denorm_min()}, {"1.7976931348623157E+308", std::numeric_limits<double>::max()},
        {"Infinity", Inf}, {"-Infinity", -Inf}, {" Infinity\t", Inf},
    };
    for (const auto& [text, value] : accepted) {
        EXPECT_EQ(ParseDouble(text), value) << text;
        EXPECT_EQ(TryParseDouble(text), value) << text;
    }
    // NaN differs from itself, so it cannot sit in the table above.
    EXPECT_TRUE(std::isnan(ParseDouble("NaN")));
    // The sign survives the underflow. An equality check would miss its loss, because -0.0 equals
    // 0.0.
    EXPECT_TRUE(std::signbit(ParseDouble("-1e-400")));

    // The special names count only as "NaN", "Infinity" and "-Infinity", in exactly this case. The
    // C++ library's own number readers also take forms such as "inf" and "nan", so the parser has
    // to be stricter than they are.
    for (const char* text : {"", " ", ".", "-", "inf", "nan", "infinity", "INFINITY", "+Infinity", "-NaN", "1e", "1e+",
                             "e5", "1.2.3", "0x1p3", "1 5", "--1", "1,5", "1.5f", "1e5.5"}) {
        EXPECT_THROW(ParseDouble(text), FormatError) << text;
        EXPECT_EQ(TryParseDouble(text), std::nullopt) << text;
    }
    // The last text is what FormatGeneral gives for the largest double at 15 digits. Its rounding
    // went upwards, so it lies beyond the range and does not read back.
    for (const char* text : {"1e309", "-1.8e308", "1.79769313486232E+308"}) {
        EXPECT_THROW(ParseDouble(text), OverflowError) << text;
        EXPECT_EQ(TryParseDouble(text), std::nullopt) << text;
    }
    EXPECT_THROW(ParseDouble(std::string("1") + std::string(400, '0')), OverflowError);
}

TEST(NumberTextTest, GroupSeparatorsOnlyInTheIntegerPartWhenAllowed) {
    constexpr auto groups = GroupSeparators::Allowed;
    // Commas are skipped without checking for groups of three: "1,5" is 15, and so is "1,,5,". A
    // digit has to come before the first comma, and none may follow the point or the exponent
    // sign.
    EXPECT_EQ(ParseDouble("1,5", groups), 15.0);
    EXPECT_EQ(ParseDouble("-1,000,000.25", groups), -1000000.25);
    EXPECT_EQ(ParseDouble("1,,5,", groups), 15.0);
    for (const char* text : {",5", "1.5,0", "-,1", "1e1,0"}) {
        EXPECT_THROW(ParseDouble(text, groups), FormatError) << text;
    }
}

TEST(NumberTextTest, GeneralTextReadsBackToFifteenDigits) {
    for (double value : {1.0 / 3.0, -2.0 / 7.0, 6.02214076e23, 1.602176634e-19, 299792458.0, 1e-300}) {
        const double back = ParseDouble(FormatGeneral(value));
        // Rounding to 15 digits moves a value by at most 5e-15 of its size, so 1e-14 leaves room.
        // The tolerance scales with the value because the list runs from 1e-300 to about 6e23.
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-14) << value;
        // Seventeen digits are enough to tell any two doubles apart, so formatting, reading and
        // formatting again must give the same text.
        EXPECT_EQ(FormatGeneral(value, 17), FormatGeneral(ParseDouble(FormatGeneral(value, 17)), 17));
    }
}

}  // namespace
}  // namespace Platform::Text
