#include "Logic/Game/BattlePass/BattlePassManager.h"

namespace Logic::Game::BattlePass {

std::shared_ptr<BattlePassManager> BattlePassManager::Create(Logic::Game::GameState& gameState) {
    auto unit = std::make_shared<BattlePassManager>();
    Attach(unit, gameState);
    return unit;
}

}  // namespace Logic::Game::BattlePass
