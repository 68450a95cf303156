/*
 * Checks that the module counts skips from the state it was given, reading it anew on each call,
 * so one module follows every change the test makes.
 */
#include "Modules/TimeWrapModule.h"

#include <gtest/gtest.h>

#include <memory>

#include "Logic/Game/TimeWraps/TimeSkipStorage.h"
#include "Logic/Game/WorldState.h"
#include "support/LegacyWorld.h"

namespace Modules {
namespace {

TEST(TimeWrapModuleTest, CountsTheListOfTheWorldBeingPlayedAndUseChangesNothing) {
    LegacyTests::LegacyWorld world;
    const auto state = world.Setup();
    // The last argument picks the list: false for the main world, true for the event. The same
    // name holds 3 and 5, so the count tells which was read.
    state->TimeSkipStorage->Add("skip1h", 3, false);
    state->TimeSkipStorage->Add("skip1h", 5, true);
    state->TimeSkipStorage->Add("skip8h", 1, false);
    Logic::Models::Game::TimeSkip::TimeSkipItem oneHour;
    oneHour.Name = "skip1h";
    Logic::Models::Game::TimeSkip::TimeSkipItem unnamed;

    TimeWrapModule module(state, nullptr);
    EXPECT_EQ(module.GetAmount(oneHour), 3);
    EXPECT_EQ(module.GetAmount(unnamed), 0);
    module.Use(oneHour);
    EXPECT_EQ(module.GetAmount(oneHour), 3);

    // While another world than the main one is played, the event list counts.
    state->CurrentState = std::make_shared<Logic::Game::WorldState>();
    EXPECT_EQ(module.GetAmount(oneHour), 5);
    state->CurrentState = state->MainState;

    // Without a storage the count is 0, not an error.
    state->TimeSkipStorage = nullptr;
    EXPECT_EQ(module.GetAmount(oneHour), 0);
}

}  // namespace
}  // namespace Modules
