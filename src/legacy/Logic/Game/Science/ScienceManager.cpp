#include "Logic/Game/Science/ScienceManager.h"

namespace Logic::Game::Science {

std::shared_ptr<ScienceManager> ScienceManager::Create(Logic::Game::GameState& gameState, const Models::Game::ManagerConfig* config) {
    if (!config) throw ::Platform::InvalidOperationError("Cannot create the science manager: the science config is missing");
    auto unit = CreateStorage<ScienceManager>(gameState, config, config->Item, 0, "the science config's item");
    unit->Initialize();
    return unit;
}

const Models::Game::Science::ScienceManagerConfig* ScienceManager::Config() const {
    return ConfigAs<Models::Game::Science::ScienceManagerConfig>("ScienceManagerConfig");
}

void ScienceManager::Initialize() {
    const auto* config = Config();
    if (_researchers || !config || !GameState()) return;
    _researchers.emplace();
    if (!config->ResearchersConfigs()) return;
    for (const auto* card : *config->ResearchersConfigs()) _researchers->push_back(Researcher::Create(*GameState(), card));
}

}  // namespace Logic::Game::Science
