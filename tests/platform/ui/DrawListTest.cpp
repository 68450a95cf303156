/*
 * Checks the flat list of items that a UI tree is turned into for drawing: its order, colours,
 * clip rectangles and kinds. The tests build nodes, call Order to rebuild the list and compare the
 * names, then use Item to look at single entries of that same list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/CanvasGroup.h"
#include "ui/DrawList.h"
#include "ui/Mask.h"
#include "ui/ParticleEmitter.h"
#include "ui/Text.h"

namespace Platform::Ui {
namespace {

using Testing::ExpectRect;

class DrawListTest : public Testing::UiFixture {
protected:
    // Replaces the contents of items, so references obtained from Item before this call must not
    // be used after it.
    std::vector<std::string> Order() {
        BuildDrawList(UiSystem::Current(), items);
        std::vector<std::string> names;
        for (const DrawItem& item : items) names.push_back(item.Node->Name());
        return names;
    }
    // Searches the list as last built, so Order has to run after a change to the tree. A missing
    // name throws, which fails the test and tells which node was not drawn.
    const DrawItem& Item(const std::string& name) {
        for (const DrawItem& item : items)
            if (item.Node->Name() == name) return item;
        throw std::runtime_error("not drawn: " + name);
    }
    std::vector<DrawItem> items;
};

TEST_F(DrawListTest, NodesComeParentsFirstInSiblingOrderAndCanvasesBySortingOrder) {
    auto& back = Panel("Back", canvas, {0, 0, 500, 500});
    Panel("BackChild", back, {0, 0, 10, 10});
    Panel("Front", canvas, {0, 0, 10, 10});
    RectTransform::Create("Empty", &canvas);  // nothing to draw
    auto& overlay = ui.CreateCanvas("Overlay", 2);
    Panel("OverlayPanel", overlay, {0, 0, 10, 10});
    auto& nested = Panel("Nested", back, {0, 0, 10, 10});
    // Without its own sorting, a nested canvas keeps its place in the tree order of its parent.
    Canvas& nestedCanvas = nested.Add<Canvas>();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Back", "BackChild", "Nested", "Front", "OverlayPanel"}));

    nestedCanvas.SetOverrideSorting(true);
    // Order 1 puts the nested canvas above its root canvas and below the overlay's 2.
    nestedCanvas.SetSortingOrder(1);
    back.Owner().SetAsLastSibling();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Front", "Back", "BackChild", "Nested", "OverlayPanel"}));
    EXPECT_EQ(Item("OverlayPanel").Canvas, overlay.GetCanvas());
    // Nested sorts on its own now but is still a child of Back, so it disappears with it.
    back.Owner().SetActive(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Front", "OverlayPanel"}));
}

TEST_F(DrawListTest, ColoursCarryTintAndGroupAlphaAndTransparentSubtreesAreLeftOut) {
    auto& panel = Panel("Panel", canvas, {0, 0, 100, 100});
    panel.Add<CanvasGroup>().SetAlpha(0.5f);
    auto& inner = Panel("Inner", panel, {0, 0, 50, 50});
    inner.Add<CanvasGroup>().SetAlpha(0.5f);
    Graphic& graphic = *inner.GetGraphic();
    graphic.SetColor({1, 0.5f, 1, 0.8f});
    graphic.SetTint({0.5f, 1, 1, 1});
    auto& label = RectTransform::Create("Label", &inner).Stretch().Add<Text>("hi");
    Order();
    // Colour and tint multiply per channel, and both groups scale the alpha: 0.8 * 1 * 0.5 * 0.5 =
    // 0.2.
    EXPECT_EQ(Item("Inner").Color, (Color{0.5f, 0.5f, 1, 0.2f}));
    EXPECT_EQ(Item("Label").Kind, DrawKind::Text);
    EXPECT_EQ(Item("Label").Text, &label);
    ExpectRect(Item("Label").Bounds, {0, 0, 50, 50});

    panel.GetCanvasGroup()->SetAlpha(0);
    EXPECT_TRUE(Order().empty());
}

TEST_F(DrawListTest, MasksClipTheirSubtreesAndItemsOutsideTheClipAreLeftOut) {
    auto& view = Panel("View", canvas, {100, 100, 200, 200});
    Mask& mask = view.Add<Mask>();
    auto& inner = Box("Inner", view, {50, 50, 300, 300});
    inner.Add<Mask>();
    Panel("Deep", inner, {0, 0, 20, 20});
    Panel("Outside", view, {500, 500, 20, 20});
    EXPECT_EQ(Order(), (std::vector<std::string>{"View", "Deep"}));
    EXPECT_FALSE(Item("View").Clipped);
    ASSERT_TRUE(Item("Deep").Clipped);
    // View covers 100 to 300 on both axes and Inner 150 to 450, so their overlap runs from 150 to
    // 300. Inner draws nothing itself, yet its mask still narrows the clip.
    ExpectRect(Item("Deep").Clip, {150, 150, 150, 150});
    // This hides the mask's own panel only; the clipping of its children stays.
    mask.SetShowMaskGraphic(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Deep"}));

    // A text that clips its overflow is clipped to its own rectangle too.
    Box("Name", view, {20, 20, 100, 40}).Add<Text>("Lumber mill").SetOverflow(TextOverflow::Clip);
    Order();
    ASSERT_TRUE(Item("Name").Clipped);
    // The text lies wholly inside View, at 100 + 20 = 120, so the overlap of the two is its own
    // rectangle.
    ExpectRect(Item("Name").Clip, {120, 120, 100, 40});
}

TEST_F(DrawListTest, EmittersAreDrawnWithTheirNodeWhileTheyHaveParticles) {
    auto& node = Box("Burst", canvas, {0, 0, 10, 10});
    auto& emitter = node.Add<ParticleEmitter>();
    // An emitter without live particles adds no item, and its node has no graphic of its own.
    EXPECT_TRUE(Order().empty());
    emitter.Emit(3);
    Order();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Kind, DrawKind::Particles);
    EXPECT_EQ(items[0].Emitter->Particles().size(), 3u);
}

}  // namespace
}  // namespace Platform::Ui
