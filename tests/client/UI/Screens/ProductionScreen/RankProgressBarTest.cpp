#include "UI/Screens/ProductionScreen/RankProgressBar.h"

#include <gtest/gtest.h>

#include "engine/HeadlessApplication.h"
#include "rx/ReactiveProperty.h"
#include "ui/Builders.h"
#include "ui/Image.h"
#include "ui/UiTestDriver.h"

namespace UI::Screens::ProductionScreen {
namespace {

// A bar of two ends and seven middle segments; Segments() reads each shown segment's state, left
// to right ("0" open, "1" ready to collect, "2" done), hidden ones as "-".
class RankProgressBarTest : public testing::Test {
protected:
    std::string Segments() {
        std::string shown;
        for (auto* node : root.Children()) {
            if (!node->Owner().ActiveSelf()) {
                shown += '-';
                continue;
            }
            const auto color = node->Owner().GetComponent<Platform::Ui::Image>()->Color();
            shown += color == RankProgressStyle::Done ? '2' : color == RankProgressStyle::Ready ? '1' : '0';
        }
        return shown;
    }

    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app};
    Platform::Ui::RectTransform& root = Platform::Ui::Child("Bar", ui.CreateCanvas());
    RankProgressBar& bar = RankProgressBar::Build(root, 7);
    Platform::Rx::ReactiveProperty<int> total{5}, completed{0}, toCollect{0};
};

TEST_F(RankProgressBarTest, ShowsOneSegmentPerMissionWithTheCountsOfDoneAndReady) {
    struct Case {
        int total, completed, toCollect;
        const char* segments;  // left end, seven middle segments, right end
    };
    const Case cases[] = {
        {5, 0, 0, "0000----0"},     // ends and middle segments 0 to 2
        {5, 3, 1, "2221----0"},     // three done, the fourth ready, the fifth open
        {5, 6, 0, "2222----2"},     // more done than missions: all done
        {5, 4, 9, "2222----1"},     // ready past the end touches only what exists
        {0, 0, 0, "0-------0"},     // no missions still shows both ends
        {1, 1, 0, "2-------0"},
        {12, 2, 3, "221110000"},    // more missions than segments: only those that exist
    };
    bar.Init(total, completed, &toCollect);
    for (const auto& c : cases) {
        completed.Set(0);
        toCollect.Set(0);
        total.Set(c.total);
        toCollect.Set(c.toCollect);
        completed.Set(c.completed);
        EXPECT_EQ(Segments(), c.segments) << c.total << " " << c.completed << " " << c.toCollect;
    }
}

TEST_F(RankProgressBarTest, ANewTotalKeepsTheKnownCountsAndInitReleasesThePreviousCounts) {
    bar.Init(total, completed);  // no to-collect count: the rank view outside the production screen
    completed.Set(2);
    total.Set(4);
    EXPECT_EQ(Segments(), "220-----0");

    Platform::Rx::ReactiveProperty<int> otherTotal{3}, otherCompleted{1};
    bar.Init(otherTotal, otherCompleted);
    EXPECT_EQ(Segments(), "20------0");
    total.Set(9);
    completed.Set(9);
    EXPECT_EQ(Segments(), "20------0");
    bar.Dispose();
    otherCompleted.Set(3);
    EXPECT_EQ(Segments(), "20------0");
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
