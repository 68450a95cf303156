/*
 * Runs the whole battle-pass screen against a module the tests change by hand. Each test binds the
 * fixture, then works from one end: it taps a control and checks the page, the analytics or the
 * module, or it changes a module value and checks what the screen shows. The tests of the reward
 * track compare the rows on screen with the module's lists after every change. Several tests open
 * the rewards tab first, because quests are the page shown at the start.
 */
#include "UI/Screens/BattlePass/BattlePassScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UI/Screens/BattlePass/BattlePassScreenFixture.h"
#include "UI/Screens/BattlePass/BattlePassScreenStyle.h"
#include "ui/Button.h"

namespace UI::Screens::BattlePass {
namespace {

using Support::BattlePassScreenFixture;
using Strings = std::vector<std::string>;

// Expects a node that carries a Button; there is no null check on the component.
bool Interactable(Platform::Ui::RectTransform& node) { return node.Owner().GetComponent<Platform::Ui::Button>()->Interactable(); }

TEST(BattlePassScreenTest, TheTabsSwitchPagesAndTheQuestsComeFirst) {
    BattlePassScreenFixture s;
    s.Bind();
    EXPECT_TRUE(s.Active("QuestsPage"));
    EXPECT_FALSE(s.Active("RewardsPage"));
    // The tab of the open page is the one that can't be pressed, so the two buttons swap this
    // state along with the pages.
    EXPECT_FALSE(Interactable(s.Node("Tabs/Quests")));
    EXPECT_TRUE(Interactable(s.Node("Tabs/Rewards")));

    s.world.ui.Tap(s.Path("Tabs/Rewards"));
    EXPECT_TRUE(s.Active("RewardsPage"));
    EXPECT_FALSE(s.Active("QuestsPage"));
    EXPECT_FALSE(Interactable(s.Node("Tabs/Rewards")));
    EXPECT_TRUE(Interactable(s.Node("Tabs/Quests")));

    s.world.ui.Tap(s.Path("Tabs/Quests"));
    EXPECT_TRUE(s.Active("QuestsPage"));
    // Five quest slots, all locked: the module has no quests.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.Active("QuestsPage/List/Content/Slots/Quest" + std::to_string(i) + "/SlotLocked")) << i;
}

TEST(BattlePassScreenTest, PremiumSwapsTheButtonForTheActivatedStateAndUnlocksThePremiumRewards) {
    BattlePassScreenFixture s;
    s.Bind();
    // The lock inside the row is checked through the hierarchy, so it would read as inactive for
    // as long as the rewards page is hidden.
    s.world.ui.Tap(s.Path("Tabs/Rewards"));
    EXPECT_TRUE(s.Active("Header/Elite/ElitePass"));
    EXPECT_FALSE(s.Active("Header/Elite/Activated"));
    EXPECT_TRUE(s.Active("RewardsPage/Track/Content/Opened/BattlePassItem/Elite/Locked"));
    s.world.ui.Tap(s.Path("Header/Elite/ElitePass"));
    // The full list is compared, so binding the screen and switching the tab must not have logged
    // anything. The tap reports the event and leaves the pass as it was: the premium state changes
    // just below, when the module says so.
    EXPECT_EQ(s.world.analytics->Names(), Strings{"m_battlepass_activate_tap"});

    s.module->isPremium.Set(true);
    EXPECT_FALSE(s.Active("Header/Elite/ElitePass"));
    EXPECT_TRUE(s.Active("Header/Elite/Activated"));
    EXPECT_FALSE(s.Active("RewardsPage/Track/Content/Opened/BattlePassItem/Elite/Locked"));
}

TEST(BattlePassScreenTest, ReachingALevelMovesOneRowFromTheTopOfTheClosedListToTheEndOfTheOpenedOne) {
    BattlePassScreenFixture s;
    s.Bind();
    EXPECT_EQ(s.Rows("Opened"), Strings{"1"});
    EXPECT_EQ(s.Rows("Closed"), (Strings{"2", "3", "4"}));
    // Index 1 is the row of level 3, since level 2 stands above it. Its address is kept to tell
    // later whether the row survived or was built again.
    auto* third = &s.Node("RewardsPage/Track/Content/Closed").Owner().Child(1);

    // The track's order of events: the level joins the unlocked list, then leaves the locked one.
    const auto level = s.module->locked.At(0);
    // Between these two calls level 2 is in both lists, and the screen has to cope with that
    // state.
    s.module->unlocked.Add(level);
    s.module->locked.RemoveAt(0);
    // Compared before any frame has run, so the columns must follow the collection events
    // directly.
    EXPECT_EQ(s.Rows("Opened"), (Strings{"1", "2"}));
    EXPECT_EQ(s.Rows("Closed"), (Strings{"3", "4"}));
    // The child index and the child count below include removed rows that are still attached, so a
    // frame has to pass first.
    s.world.ui.Frame();
    // The other closed rows are the same objects: only one row went.
    EXPECT_EQ(&s.Node("RewardsPage/Track/Content/Closed").Owner().Child(0), third);
    EXPECT_EQ(s.Node("RewardsPage/Track/Content/Closed").Owner().ChildCount(), 2u);
}

// The steps build on one another. The closed list goes from 2, 3, 4 to 2, 30, 4, then 30, 4, 2,
// then 30, 4, 2, 4, and removing index 1 leaves 30, 2, 4. With level 4 listed twice, rows have to
// be matched by position: a search by level number could take away the wrong one. The new season
// then starts over with 1 opened and 2 to 6 closed.
TEST(BattlePassScreenTest, TheRowsStayEqualToTheModulesListsThroughSeasonsAndTrackChanges) {
    BattlePassScreenFixture s;
    s.Bind();
    auto& m = *s.module;
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a level replaced", [&] { m.locked.Set(1, m.Level(30)); }},
        {"a level moved", [&] { m.locked.Move(0, 2); }},
        {"a level listed twice", [&] { m.locked.Add(m.Level(4)); }},
        {"a level removed in the middle", [&] { m.locked.RemoveAt(1); }},
        {"a new season",
         [&] {
             m.unlocked.Clear();
             m.locked.Clear();
             m.unlocked.Add(m.Level(1));
             for (int id = 2; id <= 6; ++id) m.locked.Add(m.Level(id));
             m.endTime.Set(TypedEntities::TimeStamp(86400.0));
         }},
        {"the track rebuilt at the season's end", [&] { m.endTime.Set(TypedEntities::TimeStamp(2 * 86400.0)); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        s.world.ui.Frame();
        // The expected value is read from the module after the step, so a new step needs no
        // expected list of its own.
        EXPECT_EQ(s.Rows("Opened"), BattlePassScreenFixture::Levels(m.unlocked));
        EXPECT_EQ(s.Rows("Closed"), BattlePassScreenFixture::Levels(m.locked));
    }
}

TEST(BattlePassScreenTest, PastTheLastLevelTheHeaderPartsHideAndTheExtraTakeFollowsTheModule) {
    BattlePassScreenFixture s;
    s.Bind();
    s.world.ui.Tap(s.Path("Tabs/Rewards"));
    EXPECT_TRUE(s.Active("Header/Progress"));
    EXPECT_TRUE(s.Active("Header/NextLevel"));
    EXPECT_EQ(s.world.ui.TextOf(s.Path("RewardsPage/Extra/Message")), "Collect 100 more tokens for 3 extra");
    EXPECT_EQ(s.world.ui.TextOf(s.Path("RewardsPage/Extra/Amount")), "3");
    EXPECT_EQ(s.world.ui.SpriteOf(s.Path("RewardsPage/Extra/Icon")), "item:gold");
    // Grey stands for a reward that can't be taken yet, and green, further down, for one that can.
    EXPECT_EQ(s.world.ui.ColorOf(s.Path("RewardsPage/Extra/Take")), BattlePassScreenStyle::Grey);

    // Two separate values drive two separate parts: the first hides the progress and the
    // next-level button, the second colours the take button. They are switched back one at a time
    // below.
    s.module->maxLevelReached.Set(true);
    s.module->canTakeExtra.Set(true);
    EXPECT_FALSE(s.Active("Header/Progress"));
    EXPECT_FALSE(s.Active("Header/NextLevel"));
    EXPECT_EQ(s.world.ui.ColorOf(s.Path("RewardsPage/Extra/Take")), BattlePassScreenStyle::Green);
    s.world.ui.Tap(s.Path("RewardsPage/Extra/Take"));
    EXPECT_EQ(s.module->extraTaken, 1);

    s.module->canTakeExtra.Set(false);
    EXPECT_EQ(s.world.ui.ColorOf(s.Path("RewardsPage/Extra/Take")), BattlePassScreenStyle::Grey);
    s.module->maxLevelReached.Set(false);
    // The header parts come back when the flag falls, so hiding them is not final.
    EXPECT_TRUE(s.Active("Header/NextLevel"));
}

TEST(BattlePassScreenTest, TappingARewardTakesItOnceThroughTheModel) {
    BattlePassScreenFixture s;
    s.Bind();
    s.world.ui.Tap(s.Path("Tabs/Rewards"));
    // Level 1 is the one opened row, so this path leads to it without an index.
    const std::string row = "RewardsPage/Track/Content/Opened/BattlePassItem/";
    EXPECT_EQ(s.world.ui.TextOf(s.Path(row + "Free/Amount")), "x1");
    EXPECT_EQ(s.world.ui.TextOf(s.Path(row + "Free/Name")), "Gold");
    EXPECT_EQ(s.world.ui.TextOf(s.Path(row + "Badge/Level")), "1");

    s.world.ui.Tap(s.Path(row + "Free"));
    // The second tap lands on a reward already taken. The call list below holds one recording and
    // one show, in that order, so it must have had no effect.
    s.world.ui.Tap(s.Path(row + "Free"));
    EXPECT_EQ(s.rewardView->Calls, (Strings{"StartRecording", "Show"}));
    EXPECT_TRUE(s.module->unlocked.At(0)->Free()->IsTaken().Value());
    EXPECT_TRUE(s.Active(row + "Free/Taken"));

    // The premium reward without the pass is locked: a tap takes nothing.
    s.world.ui.Tap(s.Path(row + "Elite"));
    EXPECT_FALSE(s.module->unlocked.At(0)->Premium()->IsTaken().Value());
    // Still the two calls of the free reward: the locked one didn't even start a recording.
    EXPECT_EQ(s.rewardView->Calls.size(), 2u);
}

}  // namespace
}  // namespace UI::Screens::BattlePass
