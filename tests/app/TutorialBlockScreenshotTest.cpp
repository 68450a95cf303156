// The tutorial overlay of the game's root template drawn through the SDL host: a page with a
// marked button, the hint arrow pointing at it from above and a speech bubble at the bottom.

#include <gtest/gtest.h>

#include "Localization/LocalizationFacade.h"
#include "Tutorial/TutorialBlock.h"
#include "Tutorial/TutorialUiIds.h"
#include "UI/Core/UIManager.h"
#include "UI/Core/UIRoot.h"
#include "engine/GameObject.h"
#include "resources/ResourceFolder.h"
#include "support/Screenshot.h"
#include "support/TableLocalesProvider.h"
#include "ui/Image.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"
#include "ui/UiTestDriver.h"

namespace Tutorial {
namespace {

using Platform::Ui::RectTransform;

constexpr std::uint32_t Page = 0x23293A;
// The button's rectangle in pixels: 360 x 160 around (540, 900).
constexpr int ButtonLeft = 360, ButtonTop = 820, ButtonRight = 720, ButtonBottom = 980;

TEST(TutorialBlockTest, Screenshot) {
    Platform::ResourceFolder resources(BRINDLEMOOR_TEST_RESOURCES);
    Localization::ScopedLocalizationFacade facade{Support::LoadedStore(
        {{"tutor.hello", "Tap the mill to start its first cycle. Its planks pay for the next building."}})};
    App::Testing::Screenshot shot(&resources);
    Platform::Ui::UiTestDriver ui(shot.App(), App::Testing::Screenshot::FrameSeconds);
    Platform::Ui::TemplateRegistry registry;
    UI::Core::UIRoot::Register(registry, {nullptr, {"1.2.3", nullptr, nullptr}, {}});
    registry.Instantiate<UI::Core::UIManager>(UI::Core::UIRoot::Name, nullptr);

    auto& page = RectTransform::Create("Page", &ui.Get("UIRoot/Screens")).Stretch();
    page.Add<Platform::Ui::Image>().SetColor(Platform::Ui::Color::Rgba(Page << 8 | 0xFF));
    auto& button = RectTransform::Create("Buy", &page).Pin({0.5f, 1.0f}, {0, -900}, {360, 160});
    button.SetPivot({0.5f, 0.5f});
    button.Add<Platform::Ui::Image>("button_green");
    button.Add<UiIdMarker>("buy");
    auto& label = RectTransform::Create("Label", &button).Stretch().Add<Platform::Ui::Text>("Start");
    label.SetFontSize(52).SetAlignment(Platform::Ui::Alignment::MiddleCenter);

    auto& block = *ui.Get("TutorialBlock").Owner().GetComponent<TutorialBlock>();
    block.Input().LockId("buy");
    block.ShowArrow("buy", UI::Views::Elements::HelpArrowDirection::Top, 10, false);
    block.ShowSpeech("spetch_bottom", TypedEntities::LocaleKey("tutor.hello"));
    shot.Frames(3);
    const auto picture = shot.Capture(App::Testing::Screenshot::Folder() / "tutorial-block.png");
    ASSERT_TRUE(picture->IsLoaded());

    // The arrow: pixels other than the page right above the button, none beside it.
    auto changed = [&](int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (!App::Testing::Near(picture->At(x, y), Page, 24)) ++count;
        return count;
    };
    EXPECT_GT(changed(470, ButtonTop - 140, 610, ButtonTop), 2000) << "no arrow above the button";
    EXPECT_EQ(changed(ButtonRight + 20, ButtonTop - 140, ButtonRight + 160, ButtonTop), 0);
    EXPECT_GT(changed(ButtonLeft, ButtonTop, ButtonRight, ButtonBottom), 20000) << "no button";

    // The bubble (900 x 260, centred 420 above the bottom edge): blue, with white text inside.
    const int bubbleTop = 1920 - 420 - 130;
    EXPECT_TRUE(App::Testing::Near(picture->At(540 - 430, bubbleTop + 20), 0x24507A, 12));
    int ink = 0;
    for (int y = bubbleTop + 36; y < bubbleTop + 224; ++y)
        for (int x = 126; x < 954; ++x)
            if (App::Testing::Near(picture->At(x, y), 0xFFFFFF, 40)) ++ink;
    EXPECT_GT(ink, 1500) << "no text in the bubble";
    // Nothing of the bubble outside its rectangle.
    EXPECT_TRUE(App::Testing::Near(picture->At(60, bubbleTop + 130), Page, 8));
}

}  // namespace
}  // namespace Tutorial
