/*
 * Tests the driver that the other UI tests rely on: its text dump, its node lookups, and its taps,
 * presses, drags and wheel turns. Input goes to what a pointer would reach at the node, so a
 * covered, inactive or input-free node raises an error instead of acting. Lookups work from the
 * root objects or below a given node, and their errors name what was sought. Error texts are
 * compared in full, so rewording one means changing it here too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.h"
#include "errors/Error.h"
#include "ui/Animator.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Mask.h"
#include "ui/ScrollRect.h"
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
    // Pinned by its top centre, 10 below the dialog's top edge. The dialog spans x 40 to 1040 and
    // y 100 to 700, so the left edge is 540 - 200 = 340 and the bottom is 690 - 80.5 = 609.5.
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
    // Rectangles are in canvas space, not relative to the parent, so Ok at x 600 shows as 640.
    // Numbers keep at most two decimals, and an inactive node is still listed.
    EXPECT_EQ(ui.Dump("Dialog"),
              "Dialog [40,100 1000x600] state=Shown alpha=0.5\n"
              "  Title [340,609.5 400x80.5] text=\"Hello\"\n"
              "  Bar [40,100 333.33x20] image=\"bar\" color=#FF000080 fill=0.25\n"
              "  Ok [640,100 100x50] image=\"\" button disabled\n"
              "  Hidden [40,100 1x1] inactive\n");
    // Rounds to zero and must not print as "-0".
    EXPECT_EQ(FormatNumber(-0.001f), "0");
    EXPECT_EQ(FormatNumber(2.5f), "2.5");
}

TEST_F(UiTestDriverTest, NodesAreFoundByNameOrPathAndReadingWhatIsMissingFails) {
    auto& panel = Box("Panel", canvas, {0, 0, 10, 10});
    auto& hidden = Box("Deep", panel, {0, 0, 1, 1});
    panel.Owner().SetActive(false);
    // Lookup also sees nodes under an inactive parent.
    EXPECT_EQ(ui.Find("Deep"), &hidden);
    EXPECT_EQ(ui.Find("Canvas/Panel/Deep"), &hidden);
    EXPECT_EQ(ui.Find("Panel/Deep"), nullptr);  // a path starts at a root object
    EXPECT_FALSE(ui.IsActive("Deep"));
    EXPECT_THROW(ui.Get("Nowhere"), KeyNotFoundError);
    // The node exists but has no text, which is a different error from a name that is not found.
    EXPECT_THROW(ui.TextOf("Deep"), InvalidOperationError);
    EXPECT_THROW(ui.StateOf("Deep"), InvalidOperationError);
    EXPECT_THROW(ui.Tap("Nowhere"), KeyNotFoundError);
}

TEST_F(UiTestDriverTest, ATapActsOnlyWhereAFingerReachesAndNamesWhatCoversTheNode) {
    auto& screen = Panel("Screen", canvas, {0, 0, 600, 600});
    auto& buy = Panel("Buy", screen, {100, 100, 300, 100});
    int clicks = 0;
    auto clicked = buy.Add<Button>().Clicked().Subscribe([&] { ++clicks; });
    RectTransform::Create("Label", &buy).Stretch().Add<Text>("Buy");
    auto& icon = Panel("Icon", buy, {0, 0, 50, 50});
    ui.Tap("Label");  // a label takes no hit: the tap lands on the button it lies on
    ui.Tap(icon);     // a node inside the button
    ui.Tap("Buy");
    EXPECT_EQ(clicks, 3);

    // Created after Screen on the same canvas, so it lies on top and takes the hits meant for the
    // button.
    auto& dialog = Panel("Dialog", canvas, {0, 0, 600, 600});
    struct Case {
        const char* Node;
        const char* Error;
    };
    const Case cases[] = {
        {"Buy", "'Buy' is covered by 'Canvas/Dialog'"},
        {"Label", "'Label' is covered by 'Canvas/Dialog'"},
        {"Empty", "Nothing at 'Empty' takes input"},
        {"Hidden", "'Hidden' is not active"},
    };
    // Lies outside both 600 x 600 panels and has no image, so a pointer there hits nothing.
    Box("Empty", canvas, {800, 800, 10, 10});
    // Shares its place with the dialog, yet the error must say that it is inactive, not that it is
    // covered.
    Panel("Hidden", canvas, {0, 0, 10, 10}).Owner().SetActive(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Node);
        try {
            ui.Tap(c.Node);
            ADD_FAILURE() << "tapped";
        } catch (const InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), c.Error);
        }
        EXPECT_THROW(ui.Press(c.Node), InvalidOperationError);
        EXPECT_THROW(ui.Drag(c.Node, {0, 100}), InvalidOperationError);
    }
    // The refused taps, presses and drags let no click through.
    EXPECT_EQ(clicks, 3);
    dialog.Owner().SetActive(false);
    ui.Tap("Buy");
    EXPECT_EQ(clicks, 4);
}

TEST_F(UiTestDriverTest, TheWheelScrollsTheListUnderTheNodeUnlessItIsCovered) {
    auto& view = Panel("View", canvas, {0, 0, 500, 1000});
    view.Add<Mask>();
    auto& content = RectTransform::Create("Content", &view);
    // Hangs from the view's top edge, 3000 tall in a view of 1000, so there is room to scroll. Its
    // anchored Y grows as the list moves towards its end.
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 3000});
    // Its top is 3000 - 2700 = 300 below the content's top, so the row is in view before
    // scrolling.
    auto& row = Panel("Row", content, {0, 2500, 500, 200});
    view.Add<ScrollRect>(content).SetHorizontal(false);
    ui.Frame();
    ui.Wheel(row, -2);  // towards the list's end
    EXPECT_FLOAT_EQ(content.AnchoredPosition().Y, 2 * ScrollRect::WheelStep);
    // Fills the canvas above the view; the refused wheel turn must leave the content where it was.
    Panel("Cover", canvas, {0, 0, 1080, 1920});
    EXPECT_THROW(ui.Wheel("Row", -1), InvalidOperationError);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().Y, 2 * ScrollRect::WheelStep);
}

TEST_F(UiTestDriverTest, LookupsBelowANodeFindByIdOrPathAndReadItsText) {
    auto& first = Box("Row", canvas, {0, 0, 10, 10});
    auto& second = Box("Row2", canvas, {0, 0, 10, 10});
    // Both rows hold a Body/Name, so a lookup by name alone would be ambiguous and must start from
    // a row.
    for (RectTransform* row : {&first, &second}) {
        auto& name = RectTransform::Create("Name", &RectTransform::Create("Body", row));
        name.Add<Text>(row->Name() + " name");
    }
    EXPECT_EQ(ui.TextOf(ui.Get(second, "Name")), "Row2 name");
    EXPECT_EQ(&ui.Get(second, "Body/Name"), second.Find("Body/Name"));
    // A node named "Row" exists, but as a sibling of the second row.
    EXPECT_EQ(ui.Find(second, "Row"), nullptr);  // below the node only
    try {
        ui.Get(first, "Price");
        ADD_FAILURE();
    } catch (const KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "No UI node 'Price' under 'Canvas/Row'");
    }
}

}  // namespace
}  // namespace Platform::Ui
