/*
 * Checks how Format fills a pattern: arguments are picked by position, doubles and floats get the
 * general number text, and broken patterns raise FormatError.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "errors/Error.h"
#include "text/Format.h"

namespace Platform::Text {
namespace {

TEST(FormatTest, ArgumentsByPosition) {
    EXPECT_EQ(Format("{0} of {1}", 3, "five"), "3 of five");
    EXPECT_EQ(Format("{1}{0}{1}", 'a', std::string("b")), "bab");
    // Doubled braces stand for literal ones, so the first {0} is text and takes no argument.
    EXPECT_EQ(Format("{{0}} is {0}", 7), "{0} is 7");
    EXPECT_EQ(Format("no arguments"), "no arguments");
    EXPECT_EQ(Format("{0}", 1.5), "1.5");
}

TEST(FormatTest, DoublesAndFloatsUseTheGeneralFormat) {
    struct Case {
        std::string Shown;
        const char* Expected;
    };
    // The calls run while the table is built. A double shows at most 15 digits, so 0.1 + 0.2 gives
    // 0.3; a float shows at most 7, so the eight digits of 16777216 are rounded to 1.677722E+07.
    const Case cases[] = {
        {Format("{0}", 1e16), "1E+16"},
        {Format("{0}", 1.5e-5), "1.5E-05"},
        {Format("{0}", 123456789012345.0), "123456789012345"},
        {Format("{0}", 1.0 / 3), "0.333333333333333"},
        {Format("{0}", 0.1 + 0.2), "0.3"},
        {Format("{0}", -0.0), "0"},
        {Format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Format("{0}", -std::numeric_limits<double>::infinity()), "-Infinity"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 1e16f), "1E+16"},
        {Format("{0}", 16777216.0f), "1.677722E+07"},
        {Format("{0} of {1}", 2.5, 1e20), "2.5 of 1E+20"},
        // Layout applies to that text; a precision or a type asks for fmt's number formatting.
        {Format("[{0:>8}]", 1e16), "[   1E+16]"},
        {Format("[{0:*<7}]", 0.5f), "[0.5****]"},
        {Format("[{0:6}|{1:^7}]", 2.5, -1e-7), "[   2.5|-1E-07 ]"},
        {Format("{0:.2f}", 3.14159), "3.14"},
        {Format("{0:+}", 1.5), "+1.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Shown, c.Expected);
    }
}

TEST(FormatTest, MalformedPatternIsAFormatError) {
    // With one argument given, "{1}" asks for a second, "{0" is not closed, "{0} and {}" mixes
    // numbered and automatic positions, and "{x}" asks for an argument by name.
    for (const char* pattern : {"{1}", "{0", "{0} and {}", "{x}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
    }
}

}  // namespace
}  // namespace Platform::Text
