/*
 * Exercises the industry tabs through the tab row that holds them. IndustryTabs.Init builds one
 * tab view for each data pointer, and the tests change the fakes' properties and look at the parts
 * of the tab concerned. Taps go back through the view and are counted in the fake's selects. The
 * fakes are fixture members, so they stay alive for as long as the tests use the tabs bound to
 * them.
 */
#include "UI/Screens/ProductionScreen/IndustryTabView.h"

#include <gtest/gtest.h>

#include "UI/Screens/ProductionScreen/IndustryTabs.h"
#include "UI/Screens/ProductionScreen/ProductionScreenStyle.h"
#include "UI/Screens/ProductionScreen/ProductionViewFakes.h"

namespace UI::Screens::ProductionScreen {
namespace {

using namespace ProductionScreenTests;

// Two tabs, farmland and vale, in the screen's tab row.
class IndustryTabViewTest : public testing::Test {
protected:
    IndustryTabViewTest() {
        // Only vale is changed; farmland keeps the defaults of FakeTab. The ids are set before
        // Init, so the tabs are bound with their final values.
        vale.id = TypedEntities::ItemId("vale");
        vale.resource = TypedEntities::ItemId("wool");
        tabs.Init({&farmland, &vale});
        screen.world.ui.Frame();
    }
    // Tab i's part at `path` ("" for the tab itself).
    Platform::Ui::RectTransform& Part(std::size_t i, const std::string& path) {
        // Tabs are addressed by their position in the Init list, so 0 is farmland and 1 is vale.
        // An index past the end throws from at().
        auto& tab = tabs.Tabs().at(i)->Owner();
        auto& node = *Platform::Ui::RectTransform::Of(tab);
        return path.empty() ? node : screen.world.ui.Get(node, path);
    }
    bool Active(std::size_t i, const std::string& path) { return Part(i, path).Owner().ActiveInHierarchy(); }

    ScreenParts screen;
    IndustryTabs& tabs = screen.View<IndustryTabs>("Tabs");
    FakeTab farmland, vale;
};

TEST_F(IndustryTabViewTest, AnInvisibleTabShowsItsLockAndIgnoresTaps) {
    vale.visible.Set(false);
    EXPECT_TRUE(Active(1, "Lock"));
    EXPECT_FALSE(Active(1, "Icon"));
    // The tap lands on the tab itself, which is still on screen while locked; the selection is
    // what must not happen.
    screen.world.ui.Tap(Part(1, ""));
    EXPECT_EQ(vale.selects, 0);
    vale.visible.Set(true);
    EXPECT_FALSE(Active(1, "Lock"));
    EXPECT_TRUE(Active(1, "Icon"));
    EXPECT_EQ(screen.world.ui.SpriteOf("UIRoot/Screens/ProductionScreen/Tabs/Tab/Icon"), "item:wheat");
    screen.world.ui.Tap(Part(1, ""));
    EXPECT_EQ(vale.selects, 1);
    // Farmland's count shows that the tap reached the one tab it was aimed at.
    EXPECT_EQ(farmland.selects, 0);
}

TEST_F(IndustryTabViewTest, TheSelectedTabShowsItsBackgroundAndMarkAndTheBadgeShowsAboveZero) {
    farmland.selected.Set(true);
    EXPECT_TRUE(Active(0, "Selected"));
    EXPECT_FALSE(Active(0, "Unselected"));
    // The underline is not switched off like the two backgrounds. It stays in place and changes
    // colour, to gold when selected and to clear when not.
    EXPECT_EQ(Part(0, "Underline").GetGraphic()->Color(), ProductionScreenStyle::Gold);
    EXPECT_FALSE(Active(1, "Selected"));
    EXPECT_TRUE(Active(1, "Unselected"));
    farmland.selected.Set(false);
    EXPECT_FALSE(Active(0, "Selected"));
    EXPECT_EQ(Part(0, "Underline").GetGraphic()->Color(), Platform::Ui::Color::Clear());

    EXPECT_FALSE(Active(0, "Badge"));
    farmland.notification.Set(3);
    EXPECT_TRUE(Active(0, "Badge"));
    EXPECT_EQ(screen.world.ui.TextOf(Part(0, "Badge/Count")), "3");
    // Back to zero after 3, since hiding the badge again is a separate step from never having
    // shown it.
    farmland.notification.Set(0);
    EXPECT_FALSE(Active(0, "Badge"));
    EXPECT_EQ(screen.world.ui.TextOf(Part(0, "Amount")), "1,500");
}

TEST_F(IndustryTabViewTest, ASecondInitLeavesOneRowOfTabs) {
    // Init must replace the earlier tabs. If it added to them, the row would have four children.
    tabs.Init({&farmland, &vale});
    screen.world.ui.Frame();
    EXPECT_EQ(screen.Node("Tabs").ChildCount(), 2u);
    EXPECT_EQ(tabs.Tabs().size(), 2u);
    // The new tabs must be bound to the data too, not just be present.
    farmland.notification.Set(2);
    EXPECT_TRUE(Active(0, "Badge"));
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
