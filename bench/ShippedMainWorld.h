/*
 * Builds a running game world in its constructor and disposes of it in its destructor, so an
 * instance is ready as soon as it exists. The balance text is parsed first, the new state is made
 * from it, and the modules are then built over both and a parent container. The services are bound
 * to that container before the modules receive it. The members stay public, so a benchmark can
 * resolve services from the world and advance the clock between frames.
 */
#pragma once

// A main world of the shipped balance for the screen benchmarks: a new player's state, adjusted by
// the caller before the modules start, on a manual clock, with the analytics service bound; the
// modules get three frames of `app` for their first updates.

#include <functional>
#include <memory>

#include "Analytics/AnalyticsService.h"
#include "Balance/Events/EventsConfig.h"
#include "Balance/GameBalance.h"
#include "GameLogic/Common/Updater/FrameUpdater.h"
#include "GameLogic/Modules/GameModules.h"
#include "GameLogic/StateFactory.h"
#include "SilentCrashReporter.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "errors/Error.h"
#include "resources/ResourceFolder.h"
#include "time/ManualClock.h"

namespace BenchScreens {

struct ShippedMainWorld {
    using Prepare = std::function<void(const Balance::GameBalance&, PlayerState::State&)>;

    ShippedMainWorld(const Platform::IResourceFolder& folder, Platform::Engine::Application& app, const Prepare& prepare) {
        auto text = folder.LoadText("Balance/main");
        // A throw here leaves the constructor unfinished, so the destructor does not run and the
        // members already made are released on their own.
        if (!text) throw Platform::Error("No shipped balance");
        balance = std::make_shared<Balance::GameBalance>(Balance::GameBalance::FromJson(*text));
        parent->BindInstance<NewLogic::Analytics::AnalyticsService>(
            std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<SilentCrashReporter>()));
        // Shares ownership of the same clock object, so advancing the member also moves the time
        // seen through the container.
        parent->BindInstance<Platform::IClock>(std::shared_ptr<Platform::IClock>(clock));
        state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *clock));
        // An empty function is allowed and leaves the new state as created. It must run before the
        // next statement, which reads MainWorld from the state.
        if (prepare) prepare(*balance, *state);
        world = std::make_unique<GameLogic::Modules::GameModules>(parent, balance, state,
                                                                  std::make_shared<Balance::Events::EventsConfig>(), state->MainWorld,
                                                                  GameLogic::Common::Updater::FrameUpdater::Create());
        world->Start();
        for (int i = 0; i < 3; ++i) app.Frame(1.0 / 60);
    }
    ~ShippedMainWorld() {
        // Runs while the state, balance, container and clock are still alive, since members are
        // destroyed only after this body.
        if (world) world->Dispose();
    }

    // A fixed start keeps runs comparable; the constructor's frames do not advance it.
    std::shared_ptr<Platform::ManualClock> clock =
        std::make_shared<Platform::ManualClock>(Platform::DateTime(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));
    std::shared_ptr<Platform::Di::Container> parent = std::make_shared<Platform::Di::Container>();
    std::shared_ptr<Balance::GameBalance> balance;
    std::shared_ptr<PlayerState::State> state;
    std::unique_ptr<GameLogic::Modules::GameModules> world;
};

}  // namespace BenchScreens
