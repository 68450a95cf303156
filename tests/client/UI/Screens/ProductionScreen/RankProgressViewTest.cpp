/*
 * Puts a fake rank behind the rank view, once for the main world and once for an event, and checks
 * the count text, the number of bar segments and when the rank-up button appears and passes its
 * tap on.
 */
#include "UI/Screens/ProductionScreen/RankProgressView.h"

#include <gtest/gtest.h>

#include "UI/Screens/ProductionScreen/ProductionViewFakes.h"

namespace UI::Screens::ProductionScreen {
namespace {

using namespace ProductionScreenTests;

TEST(RankProgressViewTest, ShowsTheCountsAndTheRankUpOnlyWhenCompleteInTheMainWorld) {
    for (const bool isEvent : {false, true}) {
        ScreenParts screen{{{"production.rankup", "Rank up!"}}};
        auto& view = screen.View<RankProgressView>("Rank");
        FakeRank rank(isEvent);
        rank.completed.Set(3);
        rank.toCollect.Set(1);
        view.Init(rank);
        EXPECT_EQ(screen.TextOf("Rank/Progress"), "3/5");
        EXPECT_EQ(screen.View<RankProgressBar>("Rank/Bar").ActiveCount(), 5u);
        // Only the target moves here, so the text stays at 3/5; setting completed to 6 then
        // rewrites both numbers as 6/6.
        rank.target.Set(6);
        EXPECT_EQ(screen.TextOf("Rank/Progress"), "3/5") << "written when the completed count changes";
        rank.completed.Set(6);
        EXPECT_EQ(screen.TextOf("Rank/Progress"), "6/6");
        EXPECT_FALSE(screen.Active("Rank/RankUp"));
        rank.complete.Set(true);
        // One frame runs before the button is read, and an event must still hide it although the
        // rank is complete.
        screen.world.ui.Frame();
        EXPECT_EQ(screen.Active("Rank/RankUp"), !isEvent) << isEvent;
        if (!isEvent) {
            screen.Tap("Rank/RankUp");
            EXPECT_EQ(rank.rankUps, 1);
        }
    }
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
