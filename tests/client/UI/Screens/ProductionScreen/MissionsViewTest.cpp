/*
 * Tests a mission list that keeps one row view per mission and reuses the views of removed
 * missions. Adding to or removing from the rows collection drives MissionsView, which finds a view
 * by mission id through ViewOf. A removed mission's view is deactivated and pooled, and the next
 * mission takes it, so the tests check both that the view is the same object and that nothing of
 * the former mission remains on it.
 */
#include "UI/Screens/ProductionScreen/MissionsView.h"

#include <gtest/gtest.h>

#include "UI/Screens/ProductionScreen/ProductionScreenStyle.h"
#include "UI/Screens/ProductionScreen/ProductionViewFakes.h"
#include "log/EngineLog.h"

namespace UI::Screens::ProductionScreen {
namespace {

using namespace ProductionScreenTests;
using Row = std::shared_ptr<Models::ProductionScreen::IMissionItemData>;

class MissionsViewTest : public testing::Test {
protected:
    // Binds while the collection is still empty, so the rows in these tests arrive through its add
    // notifications.
    MissionsViewTest() { missions.Init(rows); }
    // Returns the row it shares with the collection, so a test can change its values after the
    // view is bound.
    std::shared_ptr<FakeMissionRow> Add(const char* id) {
        auto row = std::make_shared<FakeMissionRow>(id);
        rows.Add(row);
        return row;
    }
    // ViewOf gives null for an id that is not shown, so this may be called only for a mission that
    // has a row.
    Platform::Ui::RectTransform& Node(const char* id) { return *Platform::Ui::RectTransform::Of(missions.ViewOf(id)->Owner()); }

    ScreenParts screen{{{"some.of.other", "{0}/{1}"}}};
    MissionsView& missions = screen.View<MissionsView>("Missions");
    Platform::Rx::ReactiveCollection<Row> rows;
};

TEST_F(MissionsViewTest, ARemovedMissionsRowReturnsToThePoolAndTheNextMissionTakesIt) {
    Add("m1");
    Add("m2");
    // Kept across the removal to compare by address with the view that m3 receives later.
    auto* first = missions.ViewOf("m1");
    ASSERT_NE(first, nullptr);
    rows.RemoveAt(0);
    EXPECT_EQ(missions.ViewOf("m1"), nullptr);
    EXPECT_EQ(missions.PooledCount(), 1u);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    Add("m3");
    EXPECT_EQ(missions.ViewOf("m3"), first);
    EXPECT_TRUE(first->Owner().ActiveSelf());
    EXPECT_EQ(missions.PooledCount(), 0u);
    // Two children for m2 and m3: the third mission did not create a third view.
    EXPECT_EQ(screen.Node("Missions").ChildCount(), 2u);
}

TEST_F(MissionsViewTest, ARowShowsItsProgressAndStateAndAnIdShownTwiceIsLoggedOnce) {
    auto row = Add("m1");
    screen.world.ui.Frame();
    auto& node = Node("m1");
    EXPECT_EQ(screen.world.ui.TextOf(screen.world.ui.Get(node, "Bar/Progress")), "2/10");
    EXPECT_EQ(screen.world.ui.TextOf(screen.world.ui.Get(node, "Description")), "Own 10 wheat");
    // A change to the property must reach the text without another Add or a frame.
    row->current.Set(BigDouble(5.0));
    EXPECT_EQ(screen.world.ui.TextOf(screen.world.ui.Get(node, "Bar/Progress")), "5/10");
    row->completed.Set(true);
    EXPECT_EQ(node.GetGraphic()->Color(), ProductionScreenStyle::Completed);
    screen.world.ui.Tap(node);
    EXPECT_EQ(row->clicks, 1);

    Platform::ScopedEngineLogCapture log;
    rows.Add(std::make_shared<FakeMissionRow>("m1"));
    EXPECT_TRUE(log.Contains("'m1' is shown already"));
    // The duplicate is refused a row of its own, so the first m1 remains the single child.
    EXPECT_EQ(screen.Node("Missions").ChildCount(), 1u);
}

TEST_F(MissionsViewTest, AMissionWithoutAnIconHidesItsPlaceAndTheRowsNextMissionShowsItsOwn) {
    auto row = std::make_shared<FakeMissionRow>("lesson");
    // The icon is removed before the row is added, so the view is bound without one from the
    // start.
    row->icon.reset();
    rows.Add(row);
    auto& node = Node("lesson");
    EXPECT_FALSE(screen.world.ui.Get(node, "Icon").Owner().ActiveSelf());
    EXPECT_TRUE(screen.world.ui.Get(node, "Chest").Owner().ActiveSelf());
    rows.RemoveAt(0);
    Add("m2");  // the pooled row again
    EXPECT_EQ(&Node("m2"), &node);
    // The former mission switched this icon off. Binding must switch it on again, or the hidden
    // state would carry over to m2.
    EXPECT_TRUE(screen.world.ui.Get(node, "Icon").Owner().ActiveSelf());
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
