/*
 * Expects each character to measure half the font size: "caf\xC3\xA9 \xE2\x82\xAC" is 9 bytes but
 * 6 characters, so 6 * 10 = 60 wide at size 20.
 */
#include <gtest/gtest.h>

#include "engine/NullVideoDriver.h"

namespace Platform::Engine {
namespace {

TEST(NullVideoDriverTest, MeasuresCharactersAtHalfTheFontSize) {
    struct Case {
        const char* Text;
        float Width;
    };
    const NullVideoDriver video;
    for (const Case& c : {Case{"", 0.0f}, Case{"Gold", 40.0f}, Case{"caf\xC3\xA9 \xE2\x82\xAC", 60.0f}}) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(video.MeasureText(c.Text, "DejaVuSans", 20.0f), (TextSize{c.Width, 20.0f}));
    }
}

}  // namespace
}  // namespace Platform::Engine
