/*
 * Drives the save conflict dialog as a player would: show it with two summaries, let frames pass,
 * tap a button and look at what the callback received. The fixture supplies the view, its
 * localized texts and the taps, while the legacy world supplies states to summarise. A separate
 * test checks how the last played time is turned into local time.
 */
#include "Initialization/Old/ConflictScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Logic/StateConflict/SmallState.h"
#include "support/LegacyWorld.h"
#include "support/TemplateViewFixture.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"

namespace Initialization::Old {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;

class ConflictScreenTest : public Support::TemplateViewFixture<ConflictScreen> {
protected:
    ConflictScreenTest()
        : TemplateViewFixture({{"conflict.title", "Two saves found"},
                               {"conflict.message", "Choose the save to keep playing."},
                               {"conflict.select", "Keep this one"}}) {}

    // Takes the summary out of a full player state set up for the given time, so its fields come
    // from Fetch and not from hand-written values.
    std::shared_ptr<const Logic::StateConflict::SmallState> Summary(DateTime lastPlayed) {
        return Logic::StateConflict::SmallState::Fetch(*world.Setup(lastPlayed));
    }

    LegacyTests::LegacyWorld world;
    const DateTime earlier{2024, 1, 2, 8, 30, 0, DateTimeKind::Utc};
    const DateTime later{2024, 6, 1, 20, 5, 0, DateTimeKind::Utc};
};

TEST_F(ConflictScreenTest, EachButtonResolvesItsSaveOnceAndHidesTheDialog) {
    // Both rounds use the same view, so the second also shows that a dialog hidden after a choice
    // can be shown again with a new callback.
    for (const auto& [button, other, expected] : std::vector<std::tuple<const char*, const char*, std::string>>{
             {"Panel/A/Select", "Panel/B/Select", "a"}, {"Panel/B/Select", "Panel/A/Select", "b"}}) {
        std::vector<std::string> chosen;
        view.Show(Summary(earlier), Summary(later), [&chosen](const std::string& choice) { chosen.push_back(choice); });
        ui.Frames(5);
        ASSERT_TRUE(view.IsShown());
        // The expected times are worked out in the zone of the machine running the test, so the
        // result does not depend on where that is.
        const Platform::IClock& zone = Platform::LocalTimeZone::Current();
        EXPECT_EQ(TextAt("Panel/A/LastTime"), SmallStateView::LocalTimeText(earlier, zone));
        EXPECT_EQ(TextAt("Panel/B/LastTime"), SmallStateView::LocalTimeText(later, zone));
        EXPECT_EQ(TextAt("Panel/A/Rank"), "1");

        ui.Tap(ui.Get(root, button));
        ui.Tap(ui.Get(root, other));  // while hiding: nothing
        EXPECT_EQ(chosen, std::vector<std::string>{expected});
        ui.Frames(10);
        EXPECT_FALSE(view.IsShown());
        EXPECT_FALSE(root.Owner().ActiveSelf());
        // Checked again after the dialog has gone, to show that the tap made while hiding was
        // dropped and not merely delayed.
        EXPECT_EQ(chosen, std::vector<std::string>{expected});
    }
}

TEST_F(ConflictScreenTest, ASummaryThatCouldNotBeReadShowsDashes) {
    std::vector<std::string> chosen;
    // A null summary takes the place of save A, while B stays readable.
    view.Show(nullptr, Summary(later), [&chosen](const std::string& choice) { chosen.push_back(choice); });
    ui.Frames(5);
    for (const char* path : {"Panel/A/Rank", "Panel/A/LastTime", "Panel/A/Hard/Value", "Panel/A/Science/Value", "Panel/A/Cards/Value"})
        EXPECT_EQ(TextAt(path), "-") << path;
    // An empty sprite name: with no summary there is no rank to draw an icon for.
    EXPECT_EQ(ImageAt("Panel/A/RankIcon").Sprite(), "");
    ui.Tap(ui.Get(root, "Panel/A/Select"));  // that save can still be chosen: the server holds it
    EXPECT_EQ(chosen, std::vector<std::string>{"a"});
}

TEST(SmallStateViewTest, TheLastPlayedTimeIsShownInTheLocalZone) {
    // The offset is fixed at five hours behind, and the time is chosen to cross midnight: 02:07 on
    // 1 March becomes 21:07 the day before, which is 29 February in the leap year 2024. An error
    // in the date would show as well as one in the hour.
    Platform::ManualClock zone(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), Platform::TimeSpan::FromHours(-5));
    EXPECT_EQ(SmallStateView::LocalTimeText(DateTime(2024, 3, 1, 2, 7, 0, DateTimeKind::Utc), zone), "2024-02-29 21:07");
    // A time read as unspecified counts as universal.
    EXPECT_EQ(SmallStateView::LocalTimeText(DateTime(2024, 3, 1, 2, 7, 0), zone), "2024-02-29 21:07");
}

}  // namespace
}  // namespace Initialization::Old
