/*
 * Builds the two plain storages through the shared CreateStorage, both starting at 0: gold takes
 * its item from its config, while trophies have no config and are handed their item directly.
 */
#include "Logic/Game/Industries/GoldStorage.h"

namespace Logic::Game::Industries {

std::shared_ptr<GoldStorage> GoldStorage::Create(Logic::Game::GameState& gameState, const Models::Game::ManagerConfig* config) {
    // Checked here because the next line reads `config->Item`.
    if (!config) throw ::Platform::InvalidOperationError("Cannot create the gold storage: the gold config is missing");
    return CreateStorage<GoldStorage>(gameState, config, config->Item, 0, "the gold config's item");
}

const Models::Game::ManagerConfig* GoldStorage::Config() const { return ConfigAs<Models::Game::ManagerConfig>("ManagerConfig"); }

std::shared_ptr<TrophyStorage> TrophyStorage::Create(Logic::Game::GameState& gameState, const Models::Game::Items::Item* storedItem) {
    return CreateStorage<TrophyStorage>(gameState, nullptr, storedItem, 0, "the trophy item");
}

}  // namespace Logic::Game::Industries
