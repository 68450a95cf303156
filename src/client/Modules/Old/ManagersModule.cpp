/*
 * Finds and upgrades researchers of the world the game state currently holds. The constructor
 * takes the current world and then follows world changes; the industry lookups read that world
 * anew on each call. Upgrade works on the researcher it is given and needs the game state only to
 * see how much of the cost's item is in storage.
 */
#include "Modules/Old/ManagersModule.h"

#include "Logic/Game/Industries/IItemStorage.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/WorldState.h"
#include "errors/Error.h"

namespace Modules::Old {

using Logic::Game::Science::Researcher;

ManagersModule::ManagersModule(std::shared_ptr<Logic::Game::GameState> gameState, NotEnoughCurrency notEnoughCurrency)
    : _gameState(std::move(gameState)), _notEnoughCurrency(std::move(notEnoughCurrency)) {
    // Without a game state there is no world to follow, and the industry lookups return empty
    // results.
    if (!_gameState) return;
    _worldState = _gameState->CurrentState;
    _worldChanged = _gameState->WorldChanged.Subscribe(
        [this](const std::shared_ptr<Logic::Game::WorldState>& world) { _worldState = world; });
}

std::shared_ptr<UI::Models::Managers::ManagerCardData> ManagersModule::GetCardData(const std::string& name) const {
    const auto found = _managers.find(name);
    return found == _managers.end() ? nullptr : found->second;
}

IManagersModule::Researchers ManagersModule::GetManagersForIndustry(
    const Logic::Game::Industries::IndustryManager& industry) const {
    Researchers result;
    const auto science = _worldState ? _worldState->ScienceManager : nullptr;
    if (!science || !science->Researchers() || !industry.Config) return result;
    for (const auto& researcher : *science->Researchers()) {
        // Null researchers and those without a card or boost item are passed over.
        const auto* card = researcher ? researcher->Config() : nullptr;
        if (card && card->BoostItem && card->BoostItem->Name == industry.Config->Name) result.push_back(researcher);
    }
    return result;
}

std::shared_ptr<Researcher> ManagersModule::GetManagerForProduction(
    const Logic::Game::Industries::IndustryManager& industry) const {
    // Matches keep the order of the world's researcher list, so that order decides which one is
    // returned.
    auto researchers = GetManagersForIndustry(industry);
    return researchers.empty() ? nullptr : researchers.front();
}

void ManagersModule::GetGenerator(const Researcher&) const {
    throw Platform::NotImplementedError("The method or operation is not implemented.");
}

bool ManagersModule::Upgrade(Researcher& manager) {
    if (!manager.IsCardsEnoughToUpgrade()) return false;
    // The result is that of the level-up itself; the code below runs only when the researcher
    // cannot upgrade, and serves to report a shortage.
    if (manager.CanUpgrade()) return manager.UpgradeLevel();
    const auto cost = manager.UpgradeCost();
    const auto storage = _gameState && cost ? _gameState->GetStorage(cost->Item) : nullptr;
    const auto& held = storage ? storage->StoreItem() : nullptr;
    // A missing storage, item or amount counts as nothing held.
    const auto heldAmount = held && held->Amount ? held->Amount->Value() : Scripts::Utils::MathUtils::BigDouble::Zero;
    // With 100 needed and 40 held the handler is called; with 100 held the refusal has another
    // cause and only false is returned.
    if (heldAmount < manager.ScienceToUpgradeAmount() && _notEnoughCurrency) {
        const auto* card = manager.Config();
        _notEnoughCurrency(card ? card->Name.value_or("") : std::string(), cost);
    }
    return false;
}

}  // namespace Modules::Old
