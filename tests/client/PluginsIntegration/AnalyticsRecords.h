/*
 * Shared input and output format for the analytics provider tests. A test builds a `WorldFixture`,
 * hands its fetcher to a provider, fires `EdgeRecords` through it and compares `Lines` of the fake
 * sink with literal text. Since the input is the same everywhere, the expected lists show which
 * records a provider drops, renames or splits, so a changed record here affects those lists.
 */
#pragma once

// The records every analytics provider's test fires, in this order, and the sink's records as
// "kind name values" lines to compare against.

#include <memory>
#include <string>
#include <vector>

#include "Analytics/Events/GameEvents/AdsEvents.h"
#include "Analytics/Events/GameEvents/IapEvents.h"
#include "Analytics/Events/GameEvents/ProgressEvents.h"
#include "Analytics/Events/GameEvents/TutorialEvents.h"
#include "PlayerState/State.h"
#include "PluginsIntegration/Analytics/GameParamsFetcher.h"
#include "services/FakeAnalyticsSink.h"
#include "services/FakeKeyValueStore.h"

namespace PluginsIntegration::Analytics::Testing {

namespace Events = NewLogic::Analytics::Events::GameEvents;

// The three rewarded counts probe the "10_rew" milestone: in the expected lists 10 adds that extra
// event, while 12 and 25 add none.
inline std::vector<NewLogic::Analytics::AnalyticsEventPtr> EdgeRecords() {
    return {
        std::make_shared<Events::RewardedEnd>("x2Boost", 10),
        std::make_shared<Events::RewardedEnd>("x2Boost", 12),
        std::make_shared<Events::RewardedEnd>("x2Boost", 25),
        std::make_shared<Events::IAPEvent>(4.99, "USD", "gems", "T-1"),
        std::make_shared<Events::FirstIAP>(),
        std::make_shared<Events::PlayTime>(30),
        std::make_shared<Events::TutorialStep>("build_farm", 3),
        std::make_shared<Events::RankUp>(4),
    };
}

// The values are compared as dumped JSON text, so key order and the difference between 4 and "4"
// both count in a comparison.
inline std::vector<std::string> Lines(const Platform::Services::FakeAnalyticsSink& sink) {
    std::vector<std::string> lines;
    for (const auto& record : sink.Records) {
        std::string line = record.Kind;
        line += ' ';
        line += record.Name;
        line += ' ';
        line += record.Values.dump();
        lines.push_back(std::move(line));
    }
    return lines;
}

// A main world at rank 7 and a settings object whose user id is `userId`.
struct WorldFixture {
    std::shared_ptr<PlayerState::State> State = [] {
        auto state = std::make_shared<PlayerState::State>();
        state->MainWorld = std::make_shared<PlayerState::WorldState>();
        state->MainWorld->Rank = TypedEntities::Level(7);
        return state;
    }();
    // The store starts empty and the user id is not set here, so "playerID" is empty until a test
    // calls `SetUserId`.
    std::shared_ptr<Settings::GameSettingsData> Settings =
        std::make_shared<Settings::GameSettingsData>(std::make_shared<Platform::Services::FakeKeyValueStore>());

    // Each call builds a new fetcher over the same `State` and `Settings`; only the world id
    // differs.
    std::shared_ptr<GameParamsFetcher> Fetcher(const std::string& worldId = "main") {
        return std::make_shared<GameParamsFetcher>(State, TypedEntities::WorldId(worldId), Settings, "1.2.3");
    }
};

}  // namespace PluginsIntegration::Analytics::Testing
