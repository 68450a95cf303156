/*
 * Checks what the player sees on the event screen, and what its buttons do, as simulated time
 * passes. The fixture binds the screen model and the info dialog's model to one UI manager, shows
 * the event screen and runs two frames. The tests then move the clock, run a frame so that the
 * views catch up, and read texts, colours and sprites by node path. The last test leaves the
 * manager aside and builds the screen directly.
 */
#include "UI/Screens/Events/EventScreen.h"

#include <gtest/gtest.h>

#include "UI/Screens/Events/EventParts.h"
#include "UI/Screens/Events/EventTemplates.h"
#include "engine/GameObject.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::Events {
namespace {

using Support::ScreenTestWorld;
using Tab = EventInfoModel::EventInfoTab;

// The event screen over the event option's fair (Monday 10:00 for two hours; the world starts at
// 08:00), with the event info dialog bound beside it.
class EventScreenTest : public testing::Test {
protected:
    EventScreenTest() {
        model = std::make_shared<EventScreenModel>(world.core.state, world.Resolve<GameLogic::Modules::Events::IEventScheduleModule>(),
                                                   world.reloader, world.Resolve<NewLogic::Analytics::AnalyticsService>());
        info = std::make_shared<EventInfoModel>(
            world.Resolve<GameLogic::Modules::Events::IEventScheduleModule>(),
            world.Resolve<GameLogic::Modules::Events::IEventLeaderboardsModule>(), world.Resources(),
            world.Resolve<Balance::MiscData>(), world.Resolve<NewLogic::Analytics::AnalyticsService>(), world.core.state,
            world.rewardView);
        // Both models are bound before the first show, so a table button that opens the info
        // dialog finds its model in place.
        world.manager->Bind(model);
        world.manager->Bind(info);
        world.manager->Show<EventScreenModel>();
        world.ui.Frames(2);
    }
    Platform::Ui::RectTransform& Node(const std::string& path) { return world.ui.Get(world.ui.Get(EventScreen::TemplateName), path); }
    // Looks at the parents as well, so a node inside a hidden block counts as hidden even if its
    // own flag is on.
    bool Active(const std::string& path) { return Node(path).Owner().ActiveInHierarchy(); }
    std::string Text(const std::string& path) { return world.ui.TextOf(Node(path)); }
    Platform::Ui::Color StartColor() { return Node("Start").Owner().GetComponent<Platform::Ui::Image>()->Color(); }

    // Declared before the two models, so it is constructed before them and destroyed after them;
    // they are built from its services.
    ScreenTestWorld world{ScreenTestWorld::Kind::Event,
                          {{"event.fair_a.name", "Apple Fair"}, {"event.fair_a.desc", "Apples."},
                           {"event.fair_b.name", "Berry Fair"}, {"event.fair_b.desc", "Berries."},
                           {"format.time.h", "{0}h"}, {"format.time.m", "{0}m"}, {"format.time.s", "{0}s"}},
                          EventTemplates::Register};
    std::shared_ptr<EventScreenModel> model;
    std::shared_ptr<EventInfoModel> info;
};

TEST_F(EventScreenTest, TheBannerTimersAndStartButtonFollowTheSchedule) {
    // Before the start: the start countdown, the grey start button that does nothing.
    EXPECT_EQ(Node("Banner").Owner().GetComponent<Platform::Ui::Image>()->Sprite(), "banner:fair_a");
    EXPECT_EQ(Text("Name"), "Apple Fair");
    EXPECT_EQ(Text("Desc"), "Apples.");
    EXPECT_TRUE(Active("TimerToStart"));
    EXPECT_EQ(Text("TimerToStart/Time"), "2h 0m");
    EXPECT_FALSE(Active("TimerToEnd"));
    EXPECT_EQ(StartColor(), EventStyle::Grey);
    world.ui.Tap(Node("Start"));
    EXPECT_EQ(world.reloader->Current, TypedEntities::WorldId::Main());

    // During the event: the end countdown and the green button that enters the event world.
    world.Wait(2 * 3600 + 30 * 60);
    world.ui.Frames(1);
    EXPECT_FALSE(Active("TimerToStart"));
    EXPECT_EQ(Text("TimerToEnd/Time"), "1h 30m");
    EXPECT_EQ(StartColor(), EventStyle::Green);
    world.ui.Tap(Node("Start"));
    EXPECT_EQ(world.reloader->Current, TypedEntities::WorldId("fair_a"));

    // Over and closed: the type's next world and its texts.
    world.Wait(2 * 3600);
    // It is now 12:30, half an hour past the end. Marking the type finished closes fair_a, and
    // after one more second and a frame the screen has moved on to fair_b, whose start is still
    // ahead: the button is grey again.
    world.Resolve<GameLogic::Modules::Events::IEventScheduleModule>()->MarkFinished(TypedEntities::EventTypeId("fair"));
    world.Wait(1);
    world.ui.Frames(1);
    EXPECT_EQ(Node("Banner").Owner().GetComponent<Platform::Ui::Image>()->Sprite(), "banner:fair_b");
    EXPECT_EQ(Text("Name"), "Berry Fair");
    EXPECT_EQ(Text("Desc"), "Berries.");
    EXPECT_EQ(StartColor(), EventStyle::Grey);
}

TEST_F(EventScreenTest, TheTableButtonsOpenTheInfoDialogAtTheirTab) {
    std::vector<Tab> shownAt;
    // The tab is read inside the callback, at the moment the dialog is shown. A button that chose
    // its tab after showing the dialog would record the old one here.
    auto shown = world.manager->ScreenShown().Subscribe([&](std::type_index type, const std::shared_ptr<Core::IUIModel>&) {
        if (type == typeid(EventInfoModel)) shownAt.push_back(info->Tab().Value());
    });
    world.ui.Tap(Node("Ranking"));
    world.ui.Frames(5);
    EXPECT_TRUE(world.manager->IsShown<EventInfoModel>());
    // The dialog is hidden between the taps so that the second button causes a second show event
    // to record.
    world.manager->Hide<EventInfoModel>();
    world.ui.Frames(5);
    world.ui.Tap(Node("Rewards"));
    EXPECT_EQ(shownAt, (std::vector<Tab>{Tab::Leaders, Tab::Progress}));
}

TEST_F(EventScreenTest, TheCheatButtonsShowOnlyInABuildWithCheats) {
    for (const bool cheats : {false, true}) {
        auto& canvas = world.ui.CreateCanvas();
        auto& root = Platform::Ui::Child("Screen", canvas);
        // The flag is passed in, so both variants are tested in the same build. ActiveSelf below
        // reads the button's own flag, whatever its parents do.
        EventScreen::Build(root, cheats);
        world.ui.Frames(1);
        EXPECT_EQ(world.ui.Get(root, "StartNow").Owner().ActiveSelf(), cheats);
        EXPECT_EQ(world.ui.Get(root, "EndNow").Owner().ActiveSelf(), cheats);
        if (cheats) world.ui.Tap(world.ui.Get(root, "StartNow"));  // does nothing yet
    }
    // The constant must agree with the build macro: both on or both off.
    EXPECT_EQ(EventScreen::CheatsBuilt, BRINDLEMOOR_CHEATS == 1);
}

}  // namespace
}  // namespace UI::Screens::Events
