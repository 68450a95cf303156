/*
 * Shows the exit dialog in a test UI world and plays both ways out of it: staying in the event and
 * going to the main world. Taps travel from the buttons through the screen to EventExitModel, and
 * their effect is read from the fake reloader, the analytics recorder and the screen manager.
 */
#include "UI/Screens/Events/EventExitScreen.h"

#include <gtest/gtest.h>

#include "UI/Screens/Events/EventFakes.h"
#include "UI/Screens/Events/EventTemplates.h"
#include "engine/GameObject.h"
#include "support/FakeWorldReloader.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::Events {
namespace {

class EventExitScreenTest : public testing::Test {
protected:
    EventExitScreenTest() {
        // The world is set before the model is made because the model keeps the id it finds at its
        // start. Binding comes before Show(), which finds the model by its type.
        reloader->Current = TypedEntities::WorldId("fair_a");
        model = std::make_shared<EventExitModel>(fakes.schedule, reloader, fakes.analyticsService);
        world.manager->Bind(model);
        world.manager->Show<EventExitModel>();
        world.ui.Frames(5);
    }
    Platform::Ui::RectTransform& Node(const std::string& path) { return world.ui.Get(world.ui.Get(EventExitScreen::TemplateName), path); }
    bool Active(const std::string& path) { return Node(path).Owner().ActiveInHierarchy(); }
    bool Usable(const std::string& path) { return Node(path).Owner().GetComponent<Platform::Ui::Button>()->Interactable(); }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain,
                                   {{"event.fair_a.name", "Apple Fair"}, {"format.time.h", "{0}h"}, {"format.time.m", "{0}m"}},
                                   EventTemplates::Register};
    Support::EventFakes fakes;
    std::shared_ptr<Support::FakeWorldReloader> reloader = std::make_shared<Support::FakeWorldReloader>();
    std::shared_ptr<EventExitModel> model;
};

TEST_F(EventExitScreenTest, ShowsTheEventAndKeepPlayingClosesTheDialog) {
    EXPECT_EQ(world.ui.TextOf(Node("Panel/Name")), "Apple Fair");
    EXPECT_EQ(Node("Panel/TopBanner").Owner().GetComponent<Platform::Ui::Image>()->Sprite(), "banner:fair_a");
    // The fakes leave 3600 seconds: one full hour and no minutes over, and the zero minutes are
    // still written.
    EXPECT_EQ(world.ui.TextOf(Node("Panel/EndTimer/Time")), "1h 0m");
    EXPECT_TRUE(Usable("Panel/Continue"));
    world.ui.Tap(Node("Panel/Continue"));
    world.ui.Frames(10);
    EXPECT_FALSE(world.manager->IsShown<EventExitModel>());
    // Keeping on playing must only close the dialog, so the world is still the one the fixture
    // set.
    EXPECT_EQ(reloader->Current, TypedEntities::WorldId("fair_a"));
}

TEST_F(EventExitScreenTest, AfterTheEndTheTimerHidesAndOnlyTheWayOutWorks) {
    // An empty time left stands for an event that is over. It takes away the timer and the way
    // back, while Exit still loads the main world, reports and closes.
    fakes.schedule->timeToEnd.Set(std::nullopt);
    world.ui.Frames(1);
    EXPECT_FALSE(Active("Panel/EndTimer"));
    EXPECT_FALSE(Usable("Panel/Continue"));
    world.ui.Tap(Node("Panel/Exit"));
    world.ui.Frames(10);
    EXPECT_EQ(reloader->Current, TypedEntities::WorldId::Main());
    EXPECT_EQ(fakes.analytics->Names(), (std::vector<std::string>{"p_events_exit"}));
    EXPECT_FALSE(world.manager->IsShown<EventExitModel>());
}

}  // namespace
}  // namespace UI::Screens::Events
