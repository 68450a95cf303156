#include "Logic/Game/Rank/RankManager.h"

#include "Logic/Game/Rank/RankMission.h"

namespace Logic::Game::Rank {

const Models::Game::Ranks::RankManagerConfig* RankManager::Config() const {
    return ConfigAs<Models::Game::Ranks::RankManagerConfig>("RankManagerConfig");
}

std::shared_ptr<MainRankManager> MainRankManager::Create(Logic::Game::GameState& gameState,
                                                         const Models::Game::Ranks::RankManagerConfig* config) {
    return Build<MainRankManager>(gameState, config);
}

std::shared_ptr<EventRankManager> EventRankManager::Create(Logic::Game::GameState& gameState,
                                                           const Models::Game::Ranks::RankManagerConfig* config) {
    return Build<EventRankManager>(gameState, config);
}

}  // namespace Logic::Game::Rank
