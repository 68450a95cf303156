/*
 * Picks between a chest's fixed list and an empty one.
 */
#include "Logic/Models/Game/ChestReward.h"

namespace Logic::Models::Game {

const std::vector<Logic::Game::ItemAmountPtr>& ChestReward::Reward() const {
    // Static, so the returned reference outlives the call.
    static const std::vector<Logic::Game::ItemAmountPtr> empty;
    return !GenerateRule && _reward ? *_reward : empty;
}

}  // namespace Logic::Models::Game
