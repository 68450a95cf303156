/*
 * Drives the event screen's model against a simulated world and clock, without building a screen.
 * Each test makes the model from the world's services, reads its countdowns and active flag, then
 * calls StartEvent and checks two outcomes: the world the reloader was sent to and the event
 * reports the analytics recorded. Times count from the start of the world: the event opens after
 * two hours and lasts two more.
 */
#include "UI/Screens/Events/EventScreenModel.h"

#include <gtest/gtest.h>

#include "Analytics/EventParams.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::Events {
namespace {

using Support::ScreenTestWorld;
using TypedEntities::TimeStamp;
using TypedEntities::WorldId;

std::shared_ptr<EventScreenModel> Make(ScreenTestWorld& world) {
    return std::make_shared<EventScreenModel>(world.core.state, world.Resolve<GameLogic::Modules::Events::IEventScheduleModule>(),
                                              world.reloader, world.Resolve<NewLogic::Analytics::AnalyticsService>());
}

// The event reports, each as "<name> <params>".
std::vector<std::string> Reports(ScreenTestWorld& world) {
    std::vector<std::string> reports;
    const auto names = world.analytics->Names();
    // Names and Params are parallel lists, so the index runs over the unfiltered names; filtering
    // the names first would pair a report with another event's parameters.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].starts_with("p_events"))
            reports.push_back(names[i] + " " + NewLogic::Analytics::ToJson(world.analytics->Params()[i]).dump());
    return reports;
}

TEST(EventScreenModelTest, BeforeTheStartNothingIsEnteredUnlessAnEventWorldWaits) {
    ScreenTestWorld world{ScreenTestWorld::Kind::Event};
    const auto model = Make(world);
    EXPECT_EQ(model->Current().Value().WorldId, WorldId("fair_a"));
    EXPECT_EQ(model->TimeToStart().Value(), TimeStamp(2 * 3600));
    EXPECT_FALSE(model->TimeToEnd().Value());
    EXPECT_FALSE(model->IsActive().Value());
    model->StartEvent();
    EXPECT_EQ(world.reloader->Current, WorldId::Main());
    EXPECT_TRUE(Reports(world).empty());

    // An event world whose rewards are not collected counts as an active event.
    world.MakeEventWorld();
    world.Wait(1);
    EXPECT_TRUE(model->IsActive().Value());
    model->StartEvent();
    EXPECT_EQ(world.reloader->Current, WorldId("fair_a"));
    EXPECT_EQ(Reports(world), (std::vector<std::string>{R"(p_events_enter {"event_id":"fair_a"})"}));
}

TEST(EventScreenModelTest, DuringTheEventTheFirstEntryReportsTheStartAndADoubleTapLoadsOnce) {
    struct Case {
        bool EventWorld;
        const char* Report;
    };
    // With no event world yet, the tap is reported as a start; with one already made, the same tap
    // is an enter.
    for (const Case c : {Case{false, R"(p_events_start {"event_id":"fair_a"})"}, Case{true, R"(p_events_enter {"event_id":"fair_a"})"}}) {
        ScreenTestWorld world{ScreenTestWorld::Kind::Event};
        if (c.EventWorld) world.MakeEventWorld();
        // One minute into the event: 7260 seconds have passed, 60 of them after the start, so 7200
        // - 60 = 7140 remain until the end.
        world.Wait(2 * 3600 + 60);
        const auto model = Make(world);
        EXPECT_FALSE(model->TimeToStart().Value());
        EXPECT_EQ(model->TimeToEnd().Value(), TimeStamp(2 * 3600 - 60));

        model->StartEvent();
        EXPECT_EQ(world.reloader->Current, WorldId("fair_a")) << c.Report;
        // Putting the main world back makes a second load visible, since it would set fair_a
        // again.
        world.reloader->Current = WorldId::Main();
        model->StartEvent();  // the second tap of a double tap, before the world goes
        EXPECT_EQ(world.reloader->Current, WorldId::Main()) << c.Report;
        EXPECT_EQ(Reports(world), (std::vector<std::string>{c.Report}));
    }
}

}  // namespace
}  // namespace UI::Screens::Events
