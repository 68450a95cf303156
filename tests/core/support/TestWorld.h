#pragma once

// A whole world container over a balance, built when a test asks for it: the main world by
// default, or the event world (a fresh event record next to the main one). The parent container
// gives the analytics service and a manual clock; the events calendar is empty unless a test fills it.

#include <memory>

#include "Analytics/AnalyticsService.h"
#include "Balance/Events/EventsConfig.h"
#include "GameLogic/Modules/GameModules.h"
#include "GameLogic/StateFactory.h"
#include "support/FakeCrashReporter.h"
#include "support/FakeUpdater.h"
#include "support/WorldFixture.h"
#include "time/ManualClock.h"

namespace CoreTests {

struct TestWorld {
    std::shared_ptr<Platform::ManualClock> clock = std::make_shared<Platform::ManualClock>(
        Platform::DateTime(2026, 6, 1, 8, 0, 0, Platform::DateTimeKind::Utc));
    std::shared_ptr<Platform::Di::Container> parent = std::make_shared<Platform::Di::Container>();
    std::shared_ptr<Balance::GameBalance> balance = MakeFixtureBalance();
    std::shared_ptr<Balance::Events::EventsConfig> events = std::make_shared<Balance::Events::EventsConfig>();
    std::shared_ptr<PlayerState::State> state;
    FakeUpdater updater;
    std::unique_ptr<GameLogic::Modules::GameModules> world;

    TestWorld() {
        parent->BindInstance<NewLogic::Analytics::AnalyticsService>(
            std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<FakeCrashReporter>()));
        parent->BindInstance<Platform::IClock>(std::shared_ptr<Platform::IClock>(clock));
    }

    // Builds the world over `balance` (also as the event world's balance); a state made earlier is kept.
    Platform::Di::Container& Build(bool eventWorld = false) {
        if (!state) state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *clock));
        if (eventWorld && !state->EventWorld) GameLogic::StateFactory::CreateEventState(*state, *balance, *clock);
        world = std::make_unique<GameLogic::Modules::GameModules>(parent, balance, state, events,
                                                                  eventWorld ? state->EventWorld : state->MainWorld, updater);
        return *world->Container();
    }
};

}  // namespace CoreTests
