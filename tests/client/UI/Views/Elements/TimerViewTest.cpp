/*
 * Binds a timer view to an optional time and checks that the view is visible while a value is
 * present and gone while it is not. The tests change the property after Init and read the label at
 * once; a frame is run where the view's start matters. The localization facade supplies the unit
 * texts from which the label is composed.
 */
#include "UI/Views/Elements/TimerView.h"

#include <gtest/gtest.h>

#include <optional>

#include "Localization/LocalizationFacade.h"
#include "WidgetFixture.h"
#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "rx/ReactiveProperty.h"
#include "support/TableLocalesProvider.h"

namespace UI::Views::Elements {
namespace {

using TypedEntities::TimeStamp;

class TimerViewTest : public Testing::WidgetFixture {
protected:
    Localization::ScopedLocalizationFacade facade{Support::LoadedStore(
        {{"format.time.d", "{0}d"}, {"format.time.h", "{0}h"}, {"format.time.m", "{0}m"}, {"format.time.s", "{0}s"}})};
    // The next members build on this one: the label needs the root as parent and the view needs
    // the label, so the declaration order must stay.
    Platform::Ui::RectTransform& root = Node("Timer");
    Platform::Ui::Text& label = Node("Label", &root).Add<Platform::Ui::Text>();
    TimerView& view = root.Add<TimerView>(&label);
    Platform::Rx::ReactiveProperty<std::optional<TimeStamp>> timeLeft{std::nullopt};
};

TEST_F(TimerViewTest, TheViewShowsExactlyWhileTheTimeIsPresent) {
    view.Init(&timeLeft);
    ui.Frame();
    struct Case {
        std::optional<TimeStamp> Value;
        bool Shown;
        const char* Text;
    };
    // The label shows the two largest units: 3725 s is 1 h, 2 min and 5 s, giving "1h 2m", and
    // 90061 s is 1 d, 1 h, 1 min and 1 s, giving "1d 1h". An absent value hides the view and
    // leaves the old text in place.
    for (const Case& test : {Case{TimeStamp(3725), true, "1h 2m"}, Case{std::nullopt, false, "1h 2m"},
                             Case{TimeStamp(59), true, "59s"}, Case{TimeStamp(90061), true, "1d 1h"}}) {
        timeLeft.Set(test.Value);
        EXPECT_EQ(root.Owner().ActiveSelf(), test.Shown);
        EXPECT_EQ(label.Owner().ActiveSelf(), test.Shown);
        EXPECT_EQ(label.String(), test.Text);
    }
}

TEST_F(TimerViewTest, AValueBoundBeforeTheViewStartsStaysShown) {
    timeLeft.Set(TimeStamp(30));
    view.Init(&timeLeft);
    // The value arrives before the first frame, so starting the view must not hide it again.
    ui.Frame();  // the view starts
    EXPECT_TRUE(label.Owner().ActiveSelf());
    EXPECT_EQ(label.String(), "30s");
}

TEST_F(TimerViewTest, NoPropertyHidesTheViewAndABindingEndsWithTheNextOrOnDispose) {
    view.Init(nullptr);
    EXPECT_FALSE(root.Owner().ActiveSelf());

    Platform::Rx::ReactiveProperty<std::optional<TimeStamp>> other{TimeStamp(5)};
    view.Init(&timeLeft);
    view.Init(&other);
    // The second Init replaced this property, so 100 s must not reach the label.
    timeLeft.Set(TimeStamp(100));
    EXPECT_EQ(label.String(), "5s");
    // This also detaches the view from the local property before that goes out of scope.
    view.Dispose();
    other.Set(TimeStamp(7));
    EXPECT_EQ(label.String(), "5s");
}

TEST_F(TimerViewTest, AViewWithoutALabelIsReported) {
    Platform::ScopedEngineLogCapture log;
    Node("Bare").Add<TimerView>(nullptr);
    ui.Frame();
    EXPECT_TRUE(log.Contains("No timer label for timer view!"));
}

}  // namespace
}  // namespace UI::Views::Elements
