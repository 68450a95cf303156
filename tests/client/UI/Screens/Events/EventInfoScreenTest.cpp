/*
 * Tests the event dialog as the player sees it: tabs, timers, row order, scroll positions and the
 * collect button. Each test fills the fakes and opens the dialog through the screen manager, then
 * taps buttons or changes the fakes and reads the UI tree. The leaderboard is drawn in the reverse
 * order of its data, with the player's bar placed among the rows by the number of completed
 * places. Scrolling to the player's position happens when a tab becomes active, so tests switch
 * tabs to trigger it.
 */
#include "UI/Screens/Events/EventInfoScreen.h"

#include <gtest/gtest.h>

#include "UI/Screens/Events/EventFakes.h"
#include "UI/Screens/Events/EventParts.h"
#include "UI/Screens/Events/EventTemplates.h"
#include "UI/Views/EventListItem.h"
#include "engine/GameObject.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::Events {
namespace {

using Support::EventFakes;
using Tab = EventInfoModel::EventInfoTab;

// The dialog over the fakes' event "fair_a", shown by the game's screen manager.
class EventInfoScreenTest : public testing::Test {
protected:
    void Ranks(int count) {
        for (int rank = 1; rank <= count; ++rank) fakes.leaderboards->rankRewards.Add(EventFakes::Rank(rank));
    }
    // Positions are given from the worst place to the best, as the list holds them; the screen
    // turns them round.
    void Places(std::initializer_list<const char*> positions) {
        for (const char* position : positions) fakes.leaderboards->leaderboardRewards.Add(EventFakes::Place(position));
    }
    std::shared_ptr<EventInfoModel> Open(Tab tab = Tab::Progress) {
        model = std::make_shared<EventInfoModel>(fakes.schedule, fakes.leaderboards, fakes.resources, fakes.misc,
                                                 fakes.analyticsService, fakes.state, fakes.rewardView);
        world.manager->Bind(model);
        // The tab is chosen before Show(), so the dialog comes up on it instead of switching while
        // visible. Ranks and places must be in the fakes before this method runs, because the
        // model builds its rows when it is made.
        model->SetTab(tab);
        world.manager->Show<EventInfoModel>();
        world.ui.Frames(5);
        return model;
    }
    Platform::Ui::RectTransform& Node(const std::string& path) { return world.ui.Get(world.ui.Get(EventInfoScreen::TemplateName), path); }
    bool Active(const std::string& path) { return Node(path).Owner().ActiveInHierarchy(); }
    // The headers of the shown rows of a table ("Progress" or "Leaders"), in drawing order; the
    // player's bar as "bar".
    std::vector<std::string> Shown(const std::string& table) {
        std::vector<std::string> shown;
        for (auto* child : Node("Panel/" + table + "/List/Content").Children()) {
            // Row views left over from a longer table stay in the tree switched off, so they are
            // skipped and only drawn rows count.
            if (!child->Owner().ActiveSelf()) continue;
            shown.push_back(child->Owner().Name() == "PlayerBar" ? "bar" : world.ui.TextOf(world.ui.Get(*child, "Header")));
        }
        return shown;
    }
    // Zero is the top of the list, and the value grows as the content moves up.
    float Scrolled(const std::string& table) { return Node("Panel/" + table + "/List/Content").AnchoredPosition().Y; }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain,
                                   {{"rank.x", "Rank {0}"}, {"item.number.x", "{item} x{0}"}, {"item.gold.name", "Gold"},
                                    {"event.fair_a.name", "Apple Fair"}, {"event.fair_b.name", "Berry Fair"},
                                    {"format.time.h", "{0}h"}, {"format.time.m", "{0}m"}},
                                   EventTemplates::Register};
    EventFakes fakes;
    std::shared_ptr<EventInfoModel> model;
};

TEST_F(EventInfoScreenTest, TheTabsSwitchTheTablesAndTheOpenerChoosesTheFirst) {
    Ranks(2);
    Places({"3", "2", "1"});
    Open(Tab::Leaders);
    EXPECT_EQ(world.ui.TextOf(Node("Panel/Name")), "Apple Fair");
    EXPECT_TRUE(Active("Panel/Leaders"));
    EXPECT_FALSE(Active("Panel/Progress"));
    EXPECT_TRUE(Active("Panel/Timers/TimeLeft"));
    EXPECT_EQ(world.ui.TextOf(Node("Panel/Timers/TimeLeft/Time")), "1h 0m");
    EXPECT_FALSE(Active("Panel/Timers/TimeToStart"));

    world.ui.Tap(Node("Panel/Tabs/Progress"));
    EXPECT_EQ(model->Tab().Value(), Tab::Progress);
    EXPECT_TRUE(Active("Panel/Progress"));
    EXPECT_FALSE(Active("Panel/Leaders"));
    // The button of the open tab cannot be pressed again.
    EXPECT_FALSE(Node("Panel/Tabs/Progress").Owner().GetComponent<Platform::Ui::Button>()->Interactable());
    world.ui.Tap(Node("Panel/Tabs/Leaders"));
    EXPECT_TRUE(Active("Panel/Leaders"));
    // The data order 3, 2, 1 is drawn as 1, 2, 3. No place is completed, so the bar stands below
    // them all.
    EXPECT_EQ(Shown("Leaders"), (std::vector<std::string>{"1", "2", "3", "bar"}));
}

TEST_F(EventInfoScreenTest, TheRankTableOpensAtTheLastReachedRank) {
    Ranks(8);
    Open();
    // The distance from one row to the next is the row's height plus the spacing, and scroll
    // positions are multiples of it.
    const float pitch = Node("Panel/Progress/List/Content").Children()[0]->SizeDelta().Y + EventStyle::RowSpacing;
    EXPECT_FLOAT_EQ(pitch, 138.0f);
    struct Case {
        int Rank;
        float Rows;
    };
    // No rank reached opens at the first row, not one row above it.
    for (const Case c : {Case{3, 2}, Case{1, 0}, Case{0, 0}, Case{5, 4}}) {
        // The row of the reached rank goes to the top: rank 3 scrolls by two rows, 2 * 138 = 276.
        // Rank 0 gives 0, where plain rank minus one would give -138.
        fakes.leaderboards->eventRank.Set(TypedEntities::Level(c.Rank));
        model->SetTab(Tab::Leaders);
        model->SetTab(Tab::Progress);  // becomes active again
        EXPECT_FLOAT_EQ(Scrolled("Progress"), c.Rows * pitch) << c.Rank;
    }
}

TEST_F(EventInfoScreenTest, ThePlayersBarStandsAboveThePlacesReachedAndComesIntoView) {
    Places({"6", "5", "4", "3", "2", "1"});
    fakes.leaderboards->completedPlaces.Set(2);
    fakes.leaderboards->tokensToNext.Set(Scripts::Utils::MathUtils::BigDouble(500));
    fakes.leaderboards->tokensCurrent.Set(Scripts::Utils::MathUtils::BigDouble(120));
    Open(Tab::Leaders);
    // With two of six places completed the bar has index 6 - 2 = 4, just above places 5 and 6.
    EXPECT_EQ(Shown("Leaders"), (std::vector<std::string>{"1", "2", "3", "4", "bar", "5", "6"}));
    EXPECT_EQ(world.ui.TextOf(Node("Panel/Leaders/List/Content/PlayerBar/Label")), "120/500");
    for (const int completed : {0, 6, 9, -1}) {
        fakes.leaderboards->completedPlaces.Set(completed);
        const auto shown = Shown("Leaders");
        const auto bar = std::find(shown.begin(), shown.end(), "bar") - shown.begin();
        // Counts outside the table are clamped: 9 acts like 6 and puts the bar first, and -1 acts
        // like 0 and puts it last.
        EXPECT_EQ(bar, 6 - std::clamp(completed, 0, 6)) << completed;
    }
}

TEST_F(EventInfoScreenTest, ALongLeaderboardOpensWithThePlayersBarInTheMiddle) {
    Places({"12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"});
    fakes.leaderboards->completedPlaces.Set(6);
    Open(Tab::Leaders);
    // Six of twelve places are completed, so six rows lie on each side of the bar and the list has
    // room to centre it.
    EXPECT_NEAR(Node("Panel/Leaders/List/Content/PlayerBar").WorldRect().Center().Y, Node("Panel/Leaders").WorldRect().Center().Y,
                1.0f);
    // At the top of the list the bar cannot come further than the list's end allows.
    fakes.leaderboards->completedPlaces.Set(0);
    model->SetTab(Tab::Progress);
    model->SetTab(Tab::Leaders);
    world.ui.Frames(30);
    // The furthest scroll is the content's height less the height of the visible table; going on
    // would show empty space below the last row.
    EXPECT_NEAR(Node("Panel/Leaders/List/Content").AnchoredPosition().Y,
                Node("Panel/Leaders/List/Content").SizeDelta().Y - Node("Panel/Leaders").SizeDelta().Y, 1.0f);
}

TEST_F(EventInfoScreenTest, WaitingRewardsAreLeftOnlyByCollectingAndThenTheTablesShowTheNextEvent) {
    Ranks(3);
    Places({"3", "2", "1"});
    fakes.EndEvent();
    Open();
    // While rewards wait, both ways of closing are shut: the close button is hidden and the
    // background does not react.
    EXPECT_FALSE(Active("Panel/Close"));
    EXPECT_FALSE(Node("Background").Owner().GetComponent<Platform::Ui::Button>()->Interactable());
    EXPECT_FALSE(Active("Panel/Timers"));
    EXPECT_TRUE(Active("Panel/Completed"));
    EXPECT_TRUE(Active("Panel/Collect"));
    EXPECT_EQ(Shown("Progress"), (std::vector<std::string>{"1", "2", "3"}));

    world.ui.Tap(Node("Panel/Collect/Button"));
    EXPECT_EQ(fakes.leaderboards->collects, 1);
    EXPECT_EQ(fakes.rewardView->Calls, (std::vector<std::string>{"StartRecording", "Show"}));
    // Collecting opens the ways out again in the same dialog, which stays up and now shows the
    // next event.
    EXPECT_TRUE(Active("Panel/Close"));
    EXPECT_FALSE(Active("Panel/Collect"));
    EXPECT_TRUE(Node("Background").Owner().GetComponent<Platform::Ui::Button>()->Interactable());
    // The next event has one rank and one place less: the extra row views hide.
    EXPECT_EQ(world.ui.TextOf(Node("Panel/Name")), "Berry Fair");
    EXPECT_EQ(Shown("Progress"), (std::vector<std::string>{"1", "2"}));
    model->SetTab(Tab::Leaders);
    // Two of the three places remain. The best ones are drawn first, and the bar is last as no
    // place is completed.
    EXPECT_EQ(Shown("Leaders"), (std::vector<std::string>{"1", "2", "bar"}));
    // The new tables follow their data: a rank reached lights its row.
    fakes.leaderboards->eventRank.Set(TypedEntities::Level(2));
    model->SetTab(Tab::Progress);
    EXPECT_FALSE(Active("Panel/Progress/List/Content/Row/Darken"));

    world.ui.Tap(Node("Panel/Close"));
    world.ui.Frames(10);
    EXPECT_FALSE(world.manager->IsShown<EventInfoModel>());
}

}  // namespace
}  // namespace UI::Screens::Events
