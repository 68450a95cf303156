/*
 * Creates a player whose profile points back at the game state the player owns.
 */
#include "Logic/Player/PlayerState.h"

namespace Logic::Player {

PlayerState::PlayerState(const Models::Game::GameModel* config)
    : Profile(nullptr), GameState(std::make_shared<Logic::Game::GameState>(config)) {
    // Set in the body because Profile is declared before GameState and so is initialized first,
    // when there is no state to point to yet.
    Profile = std::make_shared<PlayerProfile>(GameState.get());
}

}  // namespace Logic::Player
