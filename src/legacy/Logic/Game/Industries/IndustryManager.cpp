#include "Logic/Game/Industries/IndustryManager.h"

#include "Logic/Game/ProducingIndustry.h"

namespace Logic::Game::Industries {

const Models::Game::Items::Item* IndustryManager::ProductOf(const Models::Game::IndustryModel* config) {
    if (!config) throw ::Platform::InvalidOperationError("Cannot create an industry: its industry model is missing");
    const auto& items = config->IndustryItems();
    if (!items || items->empty() || !items->front() || !items->front()->Production)
        throw ::Platform::InvalidOperationError("Cannot create industry " + config->Name.value_or("") + ": it has no producing industry");
    return items->front()->Production->Item;
}

void IndustryManager::Initialize() {
    Config = ConfigAs<Models::Game::IndustryModel>("IndustryModel");
    if (_producingIndustries || !Config || !Config->IndustryItems()) return;
    auto self = std::static_pointer_cast<IndustryManager>(shared_from_this());
    _producingIndustries.emplace();
    for (const auto* item : *Config->IndustryItems()) _producingIndustries->push_back(ProducingIndustry::Create(self, item));
}

std::shared_ptr<MainIndustryManager> MainIndustryManager::Create(Logic::Game::GameState& gameState, const Models::Game::IndustryModel* config) {
    return Build<MainIndustryManager>(gameState, config);
}

std::shared_ptr<EventIndustryManager> EventIndustryManager::Create(Logic::Game::GameState& gameState, const Models::Game::IndustryModel* config) {
    return Build<EventIndustryManager>(gameState, config);
}

}  // namespace Logic::Game::Industries
