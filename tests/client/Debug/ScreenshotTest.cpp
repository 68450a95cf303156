/*
 * Checks how a screenshot's file name is built from size and comment, and that a request without a
 * screen to draw ends in an empty result and a log line.
 */
#include "Debug/Screenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"

namespace Debug {
namespace {

TEST(ScreenshotTest, TheFileNameCarriesTheSizeAndOnlyAPlainComment) {
    struct Case {
        const char* Comment;
        const char* Name;
    };
    // Letters, digits, "_" and "-" stay, and each other character here becomes one "_": the six
    // characters of "../../" give six underscores, and the slash before "passwd" gives one more,
    // so no path separator is left. An empty comment still leaves its dash.
    const std::vector<Case> cases = {
        {"shop", "Screenshot-1080x1920-shop.png"},
        {"", "Screenshot-1080x1920-.png"},
        {"../../etc/passwd", "Screenshot-1080x1920-______etc_passwd.png"},
        {"a b/c\\d", "Screenshot-1080x1920-a_b_c_d.png"},
        {"rank_2-fair", "Screenshot-1080x1920-rank_2-fair.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(Screenshot::FileName(1080, 1920, c.Comment), c.Name) << c.Comment;
}

TEST(ScreenshotTest, WithoutADrawingDriverNothingIsWrittenAndTheRequestIsLogged) {
    Platform::Engine::HeadlessApplication app;
    auto& shot = Platform::Engine::GameObject::Create("Shot").AddComponent<Screenshot>("menu", "/nonexistent");
    Platform::ScopedEngineLogCapture log;
    EXPECT_EQ(shot.SaveScreenshot(), std::nullopt);
    // The name in the message shows the headless size, 0x0, and the comment given when the
    // component was added.
    EXPECT_TRUE(log.Contains("No screen to capture for Screenshot-0x0-menu.png"));
}

}  // namespace
}  // namespace Debug
