#include "Logic/Game/Trades/TradeManager.h"

namespace Logic::Game::Trades {

IndustryTrade::IndustryTrade(Logic::Game::GameState& gameState, const std::shared_ptr<Industries::IndustryManager>& industry)
    : _industryRef(industry), _gameState(&gameState), _industry(industry) {}

const ::Platform::TimeSpan TradeManager::ProductionDuration = ::Platform::TimeSpan::FromSeconds(1);

std::shared_ptr<TradeManager> TradeManager::Create(Logic::Game::GameState& gameState, const Models::Game::ManagerConfig* config) {
    if (!config) throw ::Platform::InvalidOperationError("Cannot create the trade manager: the trade config is missing");
    return CreateStorage<TradeManager>(gameState, config, config->Item, 0, "the trade config's item");
}

}  // namespace Logic::Game::Trades
