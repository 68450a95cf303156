// The generators as a world's container binds them: one module under its own type, released and
// ticked with the world.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/GameModules.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/StateFactory.h"
#include "log/Log.h"
#include "support/FakeCrashReporter.h"
#include "support/FakeUpdater.h"
#include "support/WorldFixture.h"
#include "time/ManualClock.h"

namespace {

using GameLogic::Modules::Generators::GeneratorsModule;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// Runs a main world made from the fixture balance on a clock that moves only when told to. The
// world is declared last and so destroyed first, while the updater, state and containers it was
// given still exist.
struct ProductionInstallerTest : ::testing::Test {
    std::shared_ptr<Platform::ManualClock> clock = std::make_shared<Platform::ManualClock>(
        Platform::DateTime(2026, 6, 1, 8, 0, 0, Platform::DateTimeKind::Utc));
    std::shared_ptr<Platform::Di::Container> parent = std::make_shared<Platform::Di::Container>();
    std::shared_ptr<Balance::GameBalance> balance = CoreTests::MakeFixtureBalance();
    std::shared_ptr<PlayerState::State> state;
    CoreTests::FakeUpdater updater;
    std::unique_ptr<GameLogic::Modules::GameModules> world;

    // The order matters: the parent container gets its services first, the state is made from the
    // balance and the clock, and the world comes last because it needs all of them.
    ProductionInstallerTest() {
        parent->BindInstance<NewLogic::Analytics::AnalyticsService>(
            std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>()));
        parent->BindInstance<Platform::IClock>(std::shared_ptr<Platform::IClock>(clock));
        state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *clock));
        // The world receives the whole state and also the main world's record within it, which is
        // the record the test later reads for the generator's cycle.
        world = std::make_unique<GameLogic::Modules::GameModules>(
            parent, balance, state, std::make_shared<Balance::Events::EventsConfig>(), state->MainWorld, updater);
    }
};

TEST_F(ProductionInstallerTest, TheGeneratorsTickWithTheWorldAndAreReleasedWithIt) {
    auto& c = *world->Container();
    auto generators = c.Resolve<GeneratorsModule>();
    bool updatable = false;
    // The comparison is by address, so it holds only if the listed updatable is this very module
    // and not a second instance.
    for (const auto& each : c.ResolveAll<GameLogic::Common::Updater::IUpdatable>())
        updatable = updatable || each.get() == static_cast<GameLogic::Common::Updater::IUpdatable*>(generators.get());
    EXPECT_TRUE(updatable);
    auto mine = generators->GetGenerator(ItemId("mine"));
    ASSERT_TRUE(mine);
    // Its cycle is in the running world's saved record.
    EXPECT_TRUE(state->MainWorld->GeneratorStorage->at(ItemId("mine"))->StartTime.has_value());

    auto resources = c.Resolve<GameLogic::Modules::Resource::IResourceModule>();
    resources->SetAmount(ItemId("mine"), BigDouble(2));
    // Read after the mines are set and before the first frame, so the check measures only what the
    // frames produce.
    const BigDouble gold = resources->GetFlatAmount(ItemId("gold"));
    world->Start();
    updater.Frame(1.0f);  // the generators run before the clock moves
    // The first frame gave the generators no elapsed time. This one shows them the second added at
    // its end, so two mines complete one cycle and pay 2 gold.
    updater.Frame(1.0f);  // one whole cycle of 1 s
    EXPECT_EQ(resources->GetFlatAmount(ItemId("gold")), gold + BigDouble(2));

    // Capture starts just before the release, so a line logged while the world was built or
    // running cannot satisfy the check.
    Platform::ScopedLogCapture log;
    world->Dispose();
    bool logged = false;
    for (const auto& line : log.Lines()) logged = logged || line.Text.find("Generator modules dispose") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
