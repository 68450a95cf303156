/*
 * Checks that ReadSpriteBorder yields a border only from a JSON object whose "border" is an array
 * of four non-negative numbers that fit a float.
 */
#include "SpriteBorderText.h"

#include <gtest/gtest.h>

namespace RenderSdl {
namespace {

// The array order is left, bottom, right, top. The last number is the largest finite float, so the
// upper limit is inclusive.
TEST(SpriteBorderTextTest, ReadsFourSidesFromZeroToTheLargestFloat) {
    const auto border = ReadSpriteBorder(R"({"border": [4, 0, 2.5, 3.4028234663852886e38]})");
    ASSERT_TRUE(border.has_value());
    EXPECT_EQ(border->Left, 4.0f);
    EXPECT_EQ(border->Bottom, 0.0f);
    EXPECT_EQ(border->Right, 2.5f);
    EXPECT_EQ(border->Top, 3.4028234663852886e38f);
}

TEST(SpriteBorderTextTest, RefusesEverythingElse) {
    // 3.5e38 and 1e300 are valid doubles but exceed the float range.
    for (const char* text : {"", "not json", "[]", R"({"size": [1, 1, 1, 1]})", R"({"border": [1, 1, 1]})",
                             R"({"border": [1, 1, 1, 1, 1]})", R"({"border": [4, 4, -1, 4]})",
                             R"({"border": [1, "1", 1, 1]})", R"({"border": [3.5e38, 0, 0, 0]})",
                             R"({"border": [0, 0, 0, 1e300]})", R"({"border": {"left": 1}})"}) {
        EXPECT_FALSE(ReadSpriteBorder(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace RenderSdl
