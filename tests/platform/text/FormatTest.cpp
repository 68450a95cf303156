#include <gtest/gtest.h>

#include <string>

#include "errors/Error.h"
#include "text/Format.h"

namespace Platform::Text {
namespace {

TEST(FormatTest, ArgumentsByPosition) {
    EXPECT_EQ(Format("{0} of {1}", 3, "five"), "3 of five");
    EXPECT_EQ(Format("{1}{0}{1}", 'a', std::string("b")), "bab");
    EXPECT_EQ(Format("{{0}} is {0}", 7), "{0} is 7");
    EXPECT_EQ(Format("no arguments"), "no arguments");
    EXPECT_EQ(Format("{0}", 1.5), "1.5");
}

TEST(FormatTest, MalformedPatternIsAFormatError) {
    for (const char* pattern : {"{1}", "{0", "{0} and {}", "{x}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
    }
}

}  // namespace
}  // namespace Platform::Text
