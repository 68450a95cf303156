/*
 * Changes the screen size under a canvas and checks that the fixer switches the scaler between
 * matching width and matching height on the next frame.
 */
#include "UI/Views/Elements/AspectFixer.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/GameObject.h"
#include "ui/UiSystem.h"

namespace UI::Views::Elements {
namespace {

class AspectFixerTest : public Testing::WidgetFixture {};

TEST_F(AspectFixerTest, ScreensNarrowerThanNineBySixteenMatchWidthOthersHeight) {
    auto& canvasScaler = *canvas.Owner().GetComponent<Platform::Ui::Canvas>();
    canvas.Add<AspectFixer>(canvasScaler);
    struct Case {
        Platform::Ui::Vector2 Screen;
        float Match;
    };
    // The limit is 9 / 16 = 0.5625. 1080 / 1920 equals it and still matches width, 1000 / 1920 is
    // about 0.52, and 1200 / 1920 is 0.625, so it matches height.
    for (const Case& test : {Case{{1080, 1920}, 0}, Case{{1920, 1080}, 1}, Case{{1000, 1920}, 0}, Case{{1200, 1920}, 1}}) {
        Platform::Ui::UiSystem::TryCurrent()->SetScreenSize(test.Screen);
        ui.Frame();
        EXPECT_EQ(canvasScaler.MatchWidthOrHeight(), test.Match) << test.Screen.X << "x" << test.Screen.Y;
    }
}

}  // namespace
}  // namespace UI::Views::Elements
