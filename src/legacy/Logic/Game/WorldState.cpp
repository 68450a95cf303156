#include "Logic/Game/WorldState.h"

#include "Logic/Game/ConfigFactories.h"

namespace Logic::Game {

WorldState::WorldState() : ShopState(std::make_shared<Player::ShopState>()), Offers(std::make_shared<OffersState>()) {}

std::shared_ptr<WorldState> WorldState::Create(Logic::Game::GameState& gameState, const Models::Game::WorldModel* config) {
    if (!config) throw ::Platform::InvalidOperationError("Cannot create a world: its world config is missing");
    auto world = std::make_shared<WorldState>();
    Attach(world, gameState);
    world->Config = config;
    world->_lastUpdate = gameState.CurrentTime;
    world->Initialize();
    return world;
}

void WorldState::Initialize() {
    if (!GameState() || !Config) return;
    Logic::Game::GameState& state = *GameState();
    if (!RankManager) RankManager = Models::Game::Ranks::RankManagerConfigExtension::CreateRankManager(Config->RankConfig, *this);
    if (!ScienceManager) ScienceManager = Science::ScienceManager::Create(state, Config->ScienceConfig);
    if (!TradeManager) TradeManager = Trades::TradeManager::Create(state, Config->TradeConfig);
    if (!IsMain() && !TrophyStorage) TrophyStorage = Industries::TrophyStorage::Create(state, Config->TrophyItem);
    if (!X2Booster) X2Booster = std::make_shared<X2BoosterState>(state);
}

std::shared_ptr<Industries::GoldStorage> WorldState::GoldStorage() const { return GameState() ? GameState()->GoldStorage : nullptr; }

bool WorldState::IsItemsAvailable(const std::vector<ItemAmountPtr>& items) const {
    bool available = true;
    for (const auto& entry : items) {
        if (!available) continue;
        if (!entry || !entry->Amount) {
            available = false;
            continue;
        }
        auto storage = _storageLookup.find(entry->Item);
        available = storage != _storageLookup.end() && storage->second && storage->second->StoreItem() &&
                    storage->second->StoreItem()->Amount && storage->second->StoreItem()->Amount->Value() >= entry->Amount->Value();
    }
    return available;
}

bool WorldState::IsMain() const {
    const auto* state = GameState();
    return Config && state && state->Config && Config == state->Config->MainWorldConfig;
}

}  // namespace Logic::Game
