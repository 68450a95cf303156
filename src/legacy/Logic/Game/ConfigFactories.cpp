/*
 * Chooses which kind of rank or industry unit a config gets, by asking the world whether it is the
 * main one. Both factories pass the config on unread and hand the new unit to the caller, and both
 * refuse a world that has no game state.
 */
#include "Logic/Game/ConfigFactories.h"

#include "Logic/Game/WorldState.h"

namespace Logic::Models::Game::Ranks {

std::shared_ptr<Logic::Game::Rank::RankManager> RankManagerConfigExtension::CreateRankManager(const RankManagerConfig* config,
                                                                                             Logic::Game::WorldState& worldState) {
    // Checked first, because the state is dereferenced below and passed to the unit by reference.
    if (!worldState.GameState()) throw ::Platform::InvalidOperationError("Cannot create the rank manager: the world has no game state");
    auto& state = *worldState.GameState();
    if (worldState.IsMain()) return Logic::Game::Rank::MainRankManager::Create(state, config);
    return Logic::Game::Rank::EventRankManager::Create(state, config);
}

}  // namespace Logic::Models::Game::Ranks

namespace Logic::Models::Game {

std::shared_ptr<Logic::Game::Industries::IndustryManager> IndustryModelExtension::CreateRankManager(const IndustryModel* config,
                                                                                                   Logic::Game::WorldState& worldState) {
    if (!worldState.GameState()) throw ::Platform::InvalidOperationError("Cannot create an industry: the world has no game state");
    auto& state = *worldState.GameState();
    // A world that is not the main one gets the event kind.
    if (worldState.IsMain()) return Logic::Game::Industries::MainIndustryManager::Create(state, config);
    return Logic::Game::Industries::EventIndustryManager::Create(state, config);
}

}  // namespace Logic::Models::Game
