/*
 * Checks the four common parameters, first merged into an event's own and then written over
 * existing values, including while an event world is present.
 */
#include "PluginsIntegration/Analytics/GameParamsFetcher.h"

#include <gtest/gtest.h>

#include "AnalyticsRecords.h"

namespace PluginsIntegration::Analytics {
namespace {

TEST(GameParamsFetcherTest, CommonParametersReplaceTheEventsOwn) {
    Testing::WorldFixture world;
    const auto event = std::make_shared<Testing::Events::TutorialStep>("step", 1);

    // The event's own parameters come first and the common ones follow. A missing user id is
    // written as an empty string, not left out.
    const auto before = ToJson(event->GetParams(world.Fetcher().get()));
    EXPECT_EQ(before.dump(),
              R"({"step_id":"step","playerID":"","gameBuild":"1.2.3","playerLevel":7,"worldId":"main"})");

    world.Settings->SetUserId("user-42");
    NewLogic::Analytics::EventParams params;
    // A replaced key keeps its place, so "playerID" and "worldId" stay ahead of the two appended
    // keys.
    params.Set("playerID", "stale");
    params.Set("worldId", "stale");
    // While the event world runs: its id, and still the main world's rank.
    world.State->EventWorld = std::make_shared<PlayerState::WorldState>();
    // Rank 2 differs from the main world's 7, so the expected "playerLevel":7 shows which world
    // was read.
    world.State->EventWorld->Rank = TypedEntities::Level(2);
    world.Fetcher("river_fair")->FillParams(params);
    EXPECT_EQ(ToJson(params).dump(),
              R"({"playerID":"user-42","worldId":"river_fair","gameBuild":"1.2.3","playerLevel":7})");
}

}  // namespace
}  // namespace PluginsIntegration::Analytics
