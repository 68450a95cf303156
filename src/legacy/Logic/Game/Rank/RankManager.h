#pragma once

// The rank unit of an old world: stores the rank item (every world starts at rank 1) and keeps
// the missions of the rank; a main-world and an event-world kind.

#include <memory>
#include <optional>
#include <vector>

#include "Logic/Game/Industries/IndustryUnit.h"
#include "Logic/Models/Game/Ranks/Ranks.h"

namespace Logic::Game::Rank {

class RankMission;

class RankManager : public Industries::IndustryUnit {
public:
    // `_config` as a rank manager config (InvalidCastError for another model).
    const Models::Game::Ranks::RankManagerConfig* Config() const;
    const std::optional<std::vector<std::shared_ptr<RankMission>>>& Missions() const { return _missions; }

    // Saved members.
    std::optional<std::vector<std::shared_ptr<RankMission>>> _missions;

    // In memory only (recomputed at load).
    const Models::Game::Ranks::RankConfig* Rank = nullptr;
    const Models::Game::Ranks::RankConfig* NextRank = nullptr;
    ::Platform::Rx::Subject<RankMission*> MissionActivated;
    ::Platform::Rx::Subject<RankMission*> MissionCollected;
    ::Platform::Rx::Event<> RankCompleted{"RankCompleted"};
    ::Platform::Rx::Event<> RankStarted{"RankStarted"};

protected:
    RankManager() = default;
    // The creating constructor's steps: registered without parent, the config's item at 1.
    template <typename T>
    static std::shared_ptr<T> Build(Logic::Game::GameState& gameState, const Models::Game::Ranks::RankManagerConfig* config) {
        if (!config) throw ::Platform::InvalidOperationError("Cannot create the rank manager: the rank config is missing");
        return CreateStorage<T>(gameState, config, config->Item, 1, "the rank config's item");
    }
};

class MainRankManager final : public RankManager {
public:
    MainRankManager() = default;  // readers
    static std::shared_ptr<MainRankManager> Create(Logic::Game::GameState& gameState, const Models::Game::Ranks::RankManagerConfig* config);
};

class EventRankManager final : public RankManager {
public:
    EventRankManager() = default;  // readers
    static std::shared_ptr<EventRankManager> Create(Logic::Game::GameState& gameState, const Models::Game::Ranks::RankManagerConfig* config);
};

}  // namespace Logic::Game::Rank
