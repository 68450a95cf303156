/*
 * Tests the kingdom screen inside the full UI root, fed by the fake kingdom and its trades. The
 * fixture activates the screen and runs a frame; each test then binds data, changes reactive
 * values or taps buttons, and reads rows, texts, colours and the panel's position. Value changes
 * are expected to show at once, without a frame, while the panel's slide needs several frames to
 * finish.
 */
#include "UI/Screens/Kingdom/KingdomScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "UI/Screens/Kingdom/KingdomStyle.h"
#include "UI/Screens/Kingdom/KingdomTestSupport.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::Kingdom {
namespace {

using namespace KingdomTests;

// Ends in a slash, so node paths are appended to it directly.
constexpr const char* Root = "UIRoot/Screens/KingdomScreen/";

// The screen of the UI root, shown and bound to test data.
class KingdomScreenTest : public testing::Test {
protected:
    KingdomScreenTest() {
        screen.Owner().SetActive(true);
        world.ui.Frame();
    }
    Platform::Ui::RectTransform& Node(const std::string& path) { return world.ui.Get(Root + path); }
    // Row i of the panel.
    Platform::Ui::RectTransform& Row(std::size_t i) { return *Node("Panel/Trades").Children().at(i); }
    std::string TextOf(Platform::Ui::RectTransform& row, const char* part) { return world.ui.TextOf(world.ui.Get(row, part)); }
    // Which rows show: "1" or "0".
    std::string Shown() {
        std::string shown;
        // One character per row, in order: three trades on the eight rows give "11100000". Hidden
        // rows stay in the list as "0".
        for (auto* row : Node("Panel/Trades").Children()) shown += row->Owner().ActiveSelf() ? '1' : '0';
        return shown;
    }
    void Tap(Platform::Ui::RectTransform& node) {
        world.ui.Tap(node);
        world.ui.Frame();
    }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain,
                                   {{"trade.persec.add", "+{amount}/s"}, {"trade.save", "Save {amount}"}, {"kingdom.trade", "Trade"}},
                                   [](Platform::Ui::TemplateRegistry& registry) { KingdomScreen::Register(registry); }};
    // Looked up while the fixture is being constructed, so it must stay declared after the world
    // that owns the UI.
    KingdomScreen& screen = *world.ui.Get("UIRoot/Screens/KingdomScreen").Owner().GetComponent<KingdomScreen>();
    FakeKingdom kingdom;
};

TEST_F(KingdomScreenTest, ShowsOneRowPerTradeUpToItsRows) {
    struct Case {
        int trades;
        const char* shown;
    };
    // The cases cover none, some, exactly as many as the rows, and more: of eleven trades the last
    // three get no row.
    const Case cases[] = {{0, "00000000"}, {3, "11100000"}, {8, "11111111"}, {11, "11111111"}};
    for (const auto& c : cases) {
        FakeKingdom data;
        data.AddTrades(c.trades);
        screen.BindData(data);
        EXPECT_EQ(Shown(), c.shown) << c.trades;
    }
    screen.BindData(kingdom);
    kingdom.AddTrades(2);
    EXPECT_EQ(Shown(), "11000000") << "an added trade binds the rows again";
    EXPECT_EQ(world.ui.TextOf(Node("Panel/Header/Current")), "+12/s");
    // The header follows the value itself; nothing is bound again between the two checks.
    kingdom.production.Set(BigDouble(40.0));
    EXPECT_EQ(world.ui.TextOf(Node("Panel/Header/Current")), "+40/s");
}

TEST_F(KingdomScreenTest, AnAffordableTradeLightsAtOnceAndTradingUpdatesItsTexts) {
    auto trades = kingdom.AddTrades(3);
    screen.BindData(kingdom);
    // The middle row is used so that a tap reaching the wrong trade shows up in the sum over the
    // two neighbours below.
    auto& row = Row(1);
    auto& take = world.ui.Get(row, "Take");
    EXPECT_EQ(TextOf(row, "Bonus"), "+5/s");
    EXPECT_EQ(TextOf(row, "Target"), "Save 100");
    EXPECT_EQ(take.GetGraphic()->Color(), KingdomStyle::Grey);
    trades[1]->canCollect.Set(true);
    EXPECT_EQ(take.GetGraphic()->Color(), KingdomStyle::Green);
    // Collect doubles the bonus from 5 to 10, triples the target from 100 to 300 and clears
    // canCollect, which turns the button grey again.
    Tap(take);
    EXPECT_EQ(trades[1]->collects, 1);
    EXPECT_EQ(TextOf(row, "Bonus"), "+10/s");
    EXPECT_EQ(TextOf(row, "Target"), "Save 300");
    EXPECT_EQ(take.GetGraphic()->Color(), KingdomStyle::Grey);
    EXPECT_EQ(trades[0]->collects + trades[2]->collects, 0);
}

TEST_F(KingdomScreenTest, AMinimisedPanelOpensAgainWhenItsTabReturnsAndATapMidSlideTurnsBack) {
    kingdom.AddTrades(1);
    screen.BindData(kingdom);
    auto& panel = Node("Panel");
    const auto open = panel.AnchoredPosition();
    Tap(Node("Panel/Header/ShowHide"));
    world.ui.Frames(8);
    EXPECT_FALSE(screen.IsOpen());
    EXPECT_TRUE(Node("Panel/Header/ShowHide/Open").Owner().ActiveSelf());
    // Y grows upwards: the minimised panel lies more than 500 units below its open place.
    EXPECT_LT(panel.AnchoredPosition().Y, open.Y - 500.0f);

    screen.Hide();  // another tab
    world.ui.Frame();
    screen.Show();
    world.ui.Frames(8);
    EXPECT_TRUE(screen.IsOpen());
    // Compared exactly, not within a tolerance: a finished slide must end on its target position.
    EXPECT_EQ(panel.AnchoredPosition().Y, open.Y);
    EXPECT_TRUE(Node("Panel/Header/ShowHide/Hide").Owner().ActiveSelf());

    // A second tap halfway starts the slide again from where the panel is: no jump.
    const float minimized = Node("MinimizePoint").AnchoredPosition().Y;
    Tap(Node("Panel/Header/ShowHide"));
    // Two frames leave the slide unfinished, where the eight used elsewhere complete it.
    world.ui.Frames(2);
    const float halfway = panel.AnchoredPosition().Y;
    EXPECT_LT(halfway, open.Y);
    EXPECT_GT(halfway, minimized);
    // IsOpen is still true at this moment, so the tap starts another slide down from the halfway
    // point, and the panel ends at the minimise point.
    Tap(Node("Panel/Header/ShowHide"));
    EXPECT_LE(panel.AnchoredPosition().Y, halfway);
    EXPECT_TRUE(screen.IsOpen()) << "the flag changes when a slide ends";
    world.ui.Frames(8);
    EXPECT_FALSE(screen.IsOpen());
    EXPECT_EQ(panel.AnchoredPosition().Y, minimized);
}

TEST_F(KingdomScreenTest, BindingTwiceLeavesOneListenerOnEachButton) {
    auto trades = kingdom.AddTrades(1);
    trades[0]->canCollect.Set(true);
    screen.BindData(kingdom);
    // The second binding has to replace the first one's listeners. If both stayed, one tap would
    // count 2 for the shop and for the trade.
    screen.BindData(kingdom);
    Tap(Node("Panel/Header/Shop"));
    EXPECT_EQ(kingdom.shops, 1);
    Tap(world.ui.Get(Row(0), "Take"));
    EXPECT_EQ(trades[0]->collects, 1);
}

}  // namespace
}  // namespace UI::Screens::Kingdom
