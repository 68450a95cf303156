#include "Logic/Game/Industries/IndustryManager.h"

#include "Logic/Game/ProducingIndustry.h"

namespace Logic::Game::Industries {

void IndustryManager::Build(const std::shared_ptr<IndustryManager>& unit, Logic::Game::GameState& gameState,
                            const Models::Game::IndustryModel* config) {
    if (!config) throw ::Platform::InvalidOperationError("Cannot create an industry: its industry model is missing");
    const auto& items = config->IndustryItems();
    if (!items || items->empty() || !items->front() || !items->front()->Production)
        throw ::Platform::InvalidOperationError("Cannot create industry " + config->Name.value_or("") + ": it has no producing industry");
    auto product = NewStoreItem(items->front()->Production->Item, 0, "the industry's product");
    AttachStorage(unit, gameState, config);
    unit->_storeItem = std::move(product);
    unit->Initialize();
}

void IndustryManager::Initialize() {
    Config = _config ? dynamic_cast<const Models::Game::IndustryModel*>(_config) : nullptr;
    if (_config && !Config) throw ::Platform::InvalidCastError("The config of industry " + ToString() + " is not an IndustryModel");
    if (_producingIndustries || !Config || !Config->IndustryItems()) return;
    auto self = std::static_pointer_cast<IndustryManager>(shared_from_this());
    _producingIndustries.emplace();
    for (const auto* item : *Config->IndustryItems()) _producingIndustries->push_back(ProducingIndustry::Create(self, item));
}

std::shared_ptr<MainIndustryManager> MainIndustryManager::Create(Logic::Game::GameState& gameState, const Models::Game::IndustryModel* config) {
    auto unit = std::make_shared<MainIndustryManager>();
    Build(unit, gameState, config);
    return unit;
}

std::shared_ptr<EventIndustryManager> EventIndustryManager::Create(Logic::Game::GameState& gameState, const Models::Game::IndustryModel* config) {
    auto unit = std::make_shared<EventIndustryManager>();
    Build(unit, gameState, config);
    return unit;
}

}  // namespace Logic::Game::Industries
