#include "Logic/Game/Rank/RankManager.h"

#include "Logic/Game/Rank/RankMission.h"

namespace Logic::Game::Rank {

void RankManager::Build(const std::shared_ptr<RankManager>& unit, Logic::Game::GameState& gameState,
                        const Models::Game::Ranks::RankManagerConfig* config) {
    if (!config) throw ::Platform::InvalidOperationError("Cannot create the rank manager: the rank config is missing");
    auto item = Industries::NewStoreItem(config->Item, 1, "the rank config's item");
    AttachStorage(unit, gameState, config);
    unit->_storeItem = std::move(item);
}

const Models::Game::Ranks::RankManagerConfig* RankManager::Config() const {
    if (!_config) return nullptr;
    auto config = dynamic_cast<const Models::Game::Ranks::RankManagerConfig*>(_config);
    if (!config) throw ::Platform::InvalidCastError("The config of rank manager " + ToString() + " is not a RankManagerConfig");
    return config;
}

std::shared_ptr<MainRankManager> MainRankManager::Create(Logic::Game::GameState& gameState,
                                                         const Models::Game::Ranks::RankManagerConfig* config) {
    auto unit = std::make_shared<MainRankManager>();
    Build(unit, gameState, config);
    return unit;
}

std::shared_ptr<EventRankManager> EventRankManager::Create(Logic::Game::GameState& gameState,
                                                           const Models::Game::Ranks::RankManagerConfig* config) {
    auto unit = std::make_shared<EventRankManager>();
    Build(unit, gameState, config);
    return unit;
}

}  // namespace Logic::Game::Rank
