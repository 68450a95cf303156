/*
 * Checks the conversion between hex text and colours with float channels from 0 to 1: strict when
 * reading, forgiving when writing, where channels are clamped and then cut to a byte.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

#include "Utils/ColorUtils.h"
#include "errors/Error.h"

namespace Util {
namespace {

TEST(ColorUtilsTest, ParsesAndWritesSixHexDigits) {
    const Color orange = ColorUtils::Parse("FF8000");
    EXPECT_EQ(orange, (Color{1.0F, 128.0F / 255.0F, 0.0F, 1.0F}));
    EXPECT_EQ(ColorUtils::ToHex(orange), "FF8000");
    EXPECT_EQ(ColorUtils::ToHex(ColorUtils::Parse("a0b1c2ff")), "A0B1C2");  // lower case in, alpha ignored
}

TEST(ColorUtilsTest, EveryByteSurvivesTheRoundTrip) {
    // Because ToHex cuts, a byte whose b / 255 * 255 landed slightly below b would come back one
    // lower, so all 256 values are tried.
    for (int b = 0; b < 256; ++b) {
        char hex[7];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", b, 255 - b, b);
        EXPECT_EQ(ColorUtils::ToHex(ColorUtils::Parse(hex)), hex);
    }
}

TEST(ColorUtilsTest, BadTextIsAFormatErrorAndOutOfRangeChannelsClamp) {
    for (const char* bad : {"", "FF80", "#FF8000", "GG0000", "FF 000"}) {
        SCOPED_TRACE(bad);
        try {
            ColorUtils::Parse(bad);
            ADD_FAILURE();
        } catch (const Platform::FormatError& error) {
            EXPECT_EQ(error.Message(), std::string("Invalid colour \"") + bad + "\"");
        }
    }
    // 2 clamps to FF, while -1 and NaN both become 00.
    EXPECT_EQ(ColorUtils::ToHex({2.0F, -1.0F, std::numeric_limits<float>::quiet_NaN(), 1.0F}), "FF0000");
    // 0.999 * 255 is 254.7, cut to FE; 0.5 * 255 is 127.5, cut to 7F.
    EXPECT_EQ(ColorUtils::ToHex({0.999F, 0.5F, 0.0F, 1.0F}), "FE7F00");  // cut, not rounded
}

}  // namespace
}  // namespace Util
