#include "Logic/Game/Industries/GoldStorage.h"

namespace Logic::Game::Industries {

std::shared_ptr<GoldStorage> GoldStorage::Create(Logic::Game::GameState& gameState, const Models::Game::ManagerConfig* config) {
    if (!config) throw ::Platform::InvalidOperationError("Cannot create the gold storage: the gold config is missing");
    auto item = NewStoreItem(config->Item, 0, "the gold config's item");
    auto unit = std::make_shared<GoldStorage>();
    AttachStorage(unit, gameState, config);
    unit->_storeItem = std::move(item);
    return unit;
}

const Models::Game::ManagerConfig* GoldStorage::Config() const {
    if (!_config) return nullptr;
    auto config = dynamic_cast<const Models::Game::ManagerConfig*>(_config);
    if (!config) throw ::Platform::InvalidCastError("The gold storage's config is not a ManagerConfig");
    return config;
}

std::shared_ptr<TrophyStorage> TrophyStorage::Create(Logic::Game::GameState& gameState, const Models::Game::Items::Item* storedItem) {
    auto item = NewStoreItem(storedItem, 0, "the trophy item");
    auto unit = std::make_shared<TrophyStorage>();
    AttachStorage(unit, gameState, nullptr);
    unit->_storeItem = std::move(item);
    return unit;
}

}  // namespace Logic::Game::Industries
