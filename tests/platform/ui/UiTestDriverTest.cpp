#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.h"
#include "errors/Error.h"
#include "ui/Animator.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"
#include "ui/UiDump.h"

namespace Platform::Ui {
namespace {

class UiTestDriverTest : public Testing::UiFixture {};

TEST_F(UiTestDriverTest, TheDumpShowsRectanglesWhatNodesShowAndTheirState) {
    auto& dialog = Box("Dialog", canvas, {40, 100, 1000, 600});
    dialog.Add<CanvasGroup>().SetAlpha(0.5f);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Shown", 0.0f, false, 1.0f, {}});
    dialog.Add<Animator>(controller);
    auto& title = RectTransform::Create("Title", &dialog).Pin({0.5f, 1}, {0, -10}, {400, 80.5f});
    title.Add<Text>("Hello");
    auto& bar = Panel("Bar", dialog, {0, 0, 333.333f, 20});
    auto& fill = *bar.Owner().GetComponent<Image>();
    fill.SetSprite("bar");
    fill.SetType(ImageType::Filled);
    fill.SetFillAmount(0.25f);
    fill.SetColor(Color::Rgba(0xFF000080));
    Panel("Ok", dialog, {600, 0, 100, 50}).Add<Button>().SetInteractable(false);
    Box("Hidden", dialog, {0, 0, 1, 1}).Owner().SetActive(false);
    EXPECT_EQ(ui.Dump("Dialog"),
              "Dialog [40,100 1000x600] state=Shown alpha=0.5\n"
              "  Title [340,609.5 400x80.5] text=\"Hello\"\n"
              "  Bar [40,100 333.33x20] image=\"bar\" color=#FF000080 fill=0.25\n"
              "  Ok [640,100 100x50] image=\"\" button disabled\n"
              "  Hidden [40,100 1x1] inactive\n");
    EXPECT_EQ(FormatNumber(-0.001f), "0");
    EXPECT_EQ(FormatNumber(2.5f), "2.5");
}

TEST_F(UiTestDriverTest, NodesAreFoundByNameOrPathAndReadingWhatIsMissingFails) {
    auto& panel = Box("Panel", canvas, {0, 0, 10, 10});
    auto& hidden = Box("Deep", panel, {0, 0, 1, 1});
    panel.Owner().SetActive(false);
    EXPECT_EQ(ui.Find("Deep"), &hidden);
    EXPECT_EQ(ui.Find("Canvas/Panel/Deep"), &hidden);
    EXPECT_EQ(ui.Find("Panel/Deep"), nullptr);  // a path starts at a root object
    EXPECT_FALSE(ui.IsActive("Deep"));
    EXPECT_THROW(ui.Get("Nowhere"), KeyNotFoundError);
    EXPECT_THROW(ui.TextOf("Deep"), InvalidOperationError);
    EXPECT_THROW(ui.StateOf("Deep"), InvalidOperationError);
    EXPECT_THROW(ui.Tap("Nowhere"), KeyNotFoundError);
}

}  // namespace
}  // namespace Platform::Ui
