/*
 * Checks a footer tab against fake data: which of its parts are visible, how selection moves its
 * animator, and who hears a tap. Lock state, bottom text and expiration time compete for the same
 * tab, so the first test runs a table of combinations and the others follow single values. Data is
 * bound with Init, replaced by a further Init and released by Dispose, and taps go through the
 * test driver to the tab's root.
 */
#include "UI/Views/FooterPanelElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Localization/LocalizationFacade.h"
#include "engine/HeadlessApplication.h"
#include "rx/ReactiveProperty.h"
#include "support/TableLocalesProvider.h"
#include "ui/UiTestDriver.h"

namespace UI::Views {
namespace {

using Platform::Rx::IReadOnlyReactiveProperty;
using Platform::Rx::ReactiveProperty;
using TypedEntities::TimeStamp;

// Setting a public property notifies the bound tab, and Clicks counts the taps that were passed on
// to this data.
class FakeFooterData final : public IFooterElementData {
public:
    const IReadOnlyReactiveProperty<int>& NotificationsCounter() const override { return Count; }
    // LockedMessage and HintMessage return the same property, so a test using this class cannot
    // tell the two apart.
    const IReadOnlyReactiveProperty<std::string>& LockedMessage() const override { return _message; }
    const IReadOnlyReactiveProperty<std::string>& HintMessage() const override { return _message; }
    const IReadOnlyReactiveProperty<std::optional<TimeStamp>>& ExpirationTime() const override { return Expiration; }
    const IReadOnlyReactiveProperty<bool>& IsSelected() const override { return Selected; }
    const IReadOnlyReactiveProperty<bool>& IsLocked() const override { return Locked; }
    const IReadOnlyReactiveProperty<std::string>& BottomText() const override { return Text; }
    void Click() override { ++Clicks; }

    ReactiveProperty<int> Count{3};
    ReactiveProperty<std::optional<TimeStamp>> Expiration{std::optional<TimeStamp>()};
    ReactiveProperty<bool> Selected{false};
    ReactiveProperty<bool> Locked{false};
    ReactiveProperty<std::string> Text{std::string()};
    int Clicks = 0;

private:
    ReactiveProperty<std::string> _message{std::string()};
};

class FooterPanelElementTest : public testing::Test {
protected:
    FooterPanelElementTest() {
        root.Pin({0.5f, 0.5f}, {0.0f, 0.0f}, {180.0f, 200.0f});
        ui.Frame();
    }
    // Takes the parents into account, unlike a check of the node's own flag: the countdown and the
    // badge sit inside "Timer" and "Notification", and count as hidden when those are.
    bool Shown(const char* path) { return ui.Get(root, path).Owner().ActiveInHierarchy(); }

    // First member, so the texts are available when the view is built and remain until it has been
    // destroyed.
    Localization::ScopedLocalizationFacade facade{
        Support::LoadedStore({{"format.time.m", "{0}m"}, {"format.time.s", "{0}s"}})};
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.05};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    Platform::Ui::RectTransform& root = Platform::Ui::RectTransform::Create("Tab", &canvas);
    FooterPanelElement& view = FooterPanelElement::Build(root, "any");
};

TEST_F(FooterPanelElementTest, TheLockAndTheBottomTextDecideWhatShowsInEitherOrder) {
    struct Case {
        bool Locked;
        const char* Text;
        std::optional<double> Timer;
        bool Label, Countdown, Mark, Badge;
    };
    // The lock wins over everything and leaves just its mark. On an open tab a bottom text
    // replaces the countdown, so "Exit" with 60 s left shows the label alone. The badge depends on
    // the lock and not on the text or the timer.
    const Case cases[] = {
        {false, "", 60.0, false, true, false, true},      {false, "", std::nullopt, false, false, false, true},
        {false, "Exit", 60.0, true, false, false, true},  {true, "", 60.0, false, false, true, false},
        {true, "Exit", 60.0, false, false, true, false},
    };
    // Five cases in two orders make ten bindings on one view, so what the previous round left
    // behind must not affect the next.
    for (const Case& c : cases)
        for (const bool lockChangesLast : {false, true}) {
            auto data = std::make_shared<FakeFooterData>();
            // With the lock changing last, Init sees the opposite value and the line after Init
            // flips it to the wanted one. In the other order that later Set repeats the value
            // already held.
            data->Locked.Set(lockChangesLast ? !c.Locked : c.Locked);
            data->Text.Set(c.Text);
            if (c.Timer) data->Expiration.Set(TimeStamp(*c.Timer));
            view.Init(data);
            data->Locked.Set(c.Locked);
            const std::string where = std::string(c.Locked ? "locked" : "open") + " '" + c.Text + "'" +
                                      (lockChangesLast ? " lock last" : "");
            EXPECT_EQ(Shown("Label"), c.Label) << where;
            EXPECT_EQ(Shown("Timer/Countdown"), c.Countdown) << where;
            EXPECT_EQ(Shown("Locked"), c.Mark) << where;
            EXPECT_EQ(Shown("Notification/Badge"), c.Badge) << where;
            // Texts are compared where their part is expected to be visible; a hidden part may
            // hold any text.
            if (c.Label) {
                EXPECT_EQ(ui.TextOf(ui.Get(root, "Label")), c.Text);
            }
            if (c.Countdown) {
                EXPECT_EQ(ui.TextOf(ui.Get(root, "Timer/Countdown/Text")), "1m 0s");
            }
            if (c.Badge) {
                EXPECT_EQ(ui.TextOf(ui.Get(root, "Notification/Badge/Count")), "3");
            }
        }
}

TEST_F(FooterPanelElementTest, SelectionDrivesTheAnimatorAndTheBadgeFollowsTheCount) {
    auto data = std::make_shared<FakeFooterData>();
    view.Init(data);
    data->Selected.Set(true);
    // Five frames of 0.05 s give the animator 0.25 s to finish its move into the selected state.
    ui.Frames(5);
    EXPECT_TRUE(view.IsSelected());
    EXPECT_EQ(root.Owner().GetComponent<Platform::Ui::Animator>()->CurrentState(), "Selected");
    EXPECT_TRUE(Shown("Selected"));
    EXPECT_FALSE(Shown("Normal"));

    // A count of 0 hides the badge instead of showing "0", and the next count brings it back.
    data->Count.Set(0);
    EXPECT_FALSE(Shown("Notification/Badge"));
    data->Count.Set(12);
    EXPECT_EQ(ui.TextOf(ui.Get(root, "Notification/Badge/Count")), "12");
}

TEST_F(FooterPanelElementTest, ARebindReportsATapOnceToTheNewDataAndDisposeDropsEveryHandler) {
    auto first = std::make_shared<FakeFooterData>();
    auto second = std::make_shared<FakeFooterData>();
    int outside = 0;
    // Subscribed before the first Init on purpose: a rebind must keep outside handlers, whereas
    // Dispose drops them.
    auto outsideSubscription = view.Clicked().Subscribe([&] { ++outside; });
    view.Init(first);
    view.Init(second);
    view.Init(second);  // the same data again: still one Click per tap

    ui.Tap(root);
    EXPECT_EQ(first->Clicks, 0);
    EXPECT_EQ(second->Clicks, 1);
    EXPECT_EQ(outside, 1);
    first->Text.Set("Exit");  // the first data no longer drives the tab
    EXPECT_FALSE(Shown("Label"));

    view.Dispose();
    // The outside subscription is still in scope here, so a count of 0 means that Dispose removed
    // its handler too.
    EXPECT_EQ(view.Clicked().HandlerCount(), 0u);
    ui.Tap(root);
    EXPECT_EQ(second->Clicks, 1);
    EXPECT_EQ(outside, 1);
    second->Locked.Set(true);
    EXPECT_FALSE(Shown("Locked"));
}

}  // namespace
}  // namespace UI::Views
