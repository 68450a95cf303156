#pragma once

// The two plain storages: the game's gold (one per game state) and an event world's trophies.

#include <memory>

#include "Logic/Game/Industries/IndustryUnit.h"
#include "Logic/Models/Game/WorldModels.h"

namespace Logic::Game::Industries {

class GoldStorage final : public IndustryUnit {
public:
    GoldStorage() = default;  // readers
    // Registered without parent; stores the config's item at 0. InvalidOperationError for no config or item.
    static std::shared_ptr<GoldStorage> Create(Logic::Game::GameState& gameState, const Models::Game::ManagerConfig* config);

    // `_config` as a manager config; InvalidCastError for another model.
    const Models::Game::ManagerConfig* Config() const;
    void Initialize() {}  // also the after-read hook
};

class TrophyStorage final : public IndustryUnit {
public:
    TrophyStorage() = default;  // readers
    // No config; stores the item at 0.
    static std::shared_ptr<TrophyStorage> Create(Logic::Game::GameState& gameState, const Models::Game::Items::Item* storedItem);
};

}  // namespace Logic::Game::Industries
