/*
 * Checks what leaving an event world does: EventExitModel hides its dialog, asks for the main
 * world and reports the exit. The order of the last two is made visible by a reloader that writes
 * the number of reports so far into each load it notes. Exit() is called twice, to show which
 * steps repeat and which do not.
 */
#include "UI/Screens/Events/EventExitModel.h"

#include <gtest/gtest.h>

#include "UI/Screens/Events/EventFakes.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "support/FakeUIManager.h"

namespace UI::Screens::Events {
namespace {

// A world switch that notes how many reports were made when it was asked.
class NotingReloader final : public Initialization::IWorldReloader {
public:
    explicit NotingReloader(const CoreTests::RecordingAnalyticsProvider& analytics) : _analytics(analytics) {}
    // The answer stays "fair_a" even after a load, so a second Exit() cannot be held back by a
    // changed world id here.
    TypedEntities::WorldId WorldId() const override { return TypedEntities::WorldId("fair_a"); }
    Platform::Rx::Event<>& OnWorldReset() override { return _reset; }
    void LoadWorld(TypedEntities::WorldId worldId) override {
        Loads.push_back(worldId.ToString() + " after " + std::to_string(_analytics.Names().size()) + " reports");
    }

    std::vector<std::string> Loads;

private:
    // Held by reference and counted at each load, so the recorder has to outlive the reloader.
    const CoreTests::RecordingAnalyticsProvider& _analytics;
    Platform::Rx::Event<> _reset;
};

TEST(EventExitModelTest, ExitHidesAsksForTheMainWorldOnceThenReportsTheExit) {
    Support::EventFakes fakes;
    Platform::Engine::HeadlessApplication app;
    auto& manager = Platform::Engine::GameObject::Create("Manager").AddComponent<Support::FakeUIManager>();
    auto reloader = std::make_shared<NotingReloader>(*fakes.analytics);
    auto model = std::make_shared<EventExitModel>(fakes.schedule, reloader, fakes.analyticsService);
    model->SetManager(manager.Self());
    fakes.schedule->event.Set(Support::EventFakes::Event("fair_b"));  // the id is the one of the world's start
    EXPECT_EQ(model->WorldId(), TypedEntities::WorldId("fair_a"));

    model->Exit();
    model->Exit();
    EXPECT_EQ(reloader->Loads, (std::vector<std::string>{"main after 0 reports"}));
    EXPECT_EQ(fakes.analytics->Names(), (std::vector<std::string>{"p_events_exit"}));
    EXPECT_EQ(NewLogic::Analytics::ToJson(fakes.analytics->Params()[0]).dump(), R"({"event_id":"fair_a"})");
    const Support::FakeUIManager::Call hide{"Hide", typeid(EventExitModel)};
    // Hiding is the step that repeats: two exits give two hides, but one load and one report.
    EXPECT_EQ(manager.Calls, (std::vector<Support::FakeUIManager::Call>{hide, hide}));

    // The time left is the schedule's.
    fakes.schedule->timeToEnd.Set(std::nullopt);
    EXPECT_FALSE(model->TimeLeft().Value());
}

}  // namespace
}  // namespace UI::Screens::Events
