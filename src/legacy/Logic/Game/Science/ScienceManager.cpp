#include "Logic/Game/Science/ScienceManager.h"

namespace Logic::Game::Science {

std::shared_ptr<ScienceManager> ScienceManager::Create(Logic::Game::GameState& gameState, const Models::Game::ManagerConfig* config) {
    if (!config) throw ::Platform::InvalidOperationError("Cannot create the science manager: the science config is missing");
    auto item = Industries::NewStoreItem(config->Item, 0, "the science config's item");
    auto unit = std::make_shared<ScienceManager>();
    AttachStorage(unit, gameState, config);
    unit->_storeItem = std::move(item);
    unit->Initialize();
    return unit;
}

const Models::Game::Science::ScienceManagerConfig* ScienceManager::Config() const {
    if (!_config) return nullptr;
    auto config = dynamic_cast<const Models::Game::Science::ScienceManagerConfig*>(_config);
    if (!config) throw ::Platform::InvalidCastError("The config of science manager " + ToString() + " is not a ScienceManagerConfig");
    return config;
}

void ScienceManager::Initialize() {
    const auto* config = Config();
    if (_researchers || !config || !GameState()) return;
    _researchers.emplace();
    if (!config->ResearchersConfigs()) return;
    for (const auto* card : *config->ResearchersConfigs()) _researchers->push_back(Researcher::Create(*GameState(), card));
}

}  // namespace Logic::Game::Science
