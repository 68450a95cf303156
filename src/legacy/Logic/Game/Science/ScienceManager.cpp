/*
 * Holds a world's science, creates its researchers and sums the boosts they give. After a load,
 * HandleStateLoaded subscribes to the producers' collected science so that payments land in the
 * stored item, the same one researchers spend from when they level up. Researchers report card
 * arrivals and promotions back to the manager, which republishes them as events. Lookups and boost
 * sums scan _researchers from the front and treat an absent list as having no researchers.
 */
#include "Logic/Game/Science/ScienceManager.h"

#include <algorithm>

#include "Logic/Game/ProducingIndustry.h"
#include "Logic/Game/WorldState.h"

namespace Logic::Game::Science {

using Scripts::Utils::MathUtils::BigDouble;

std::shared_ptr<ScienceManager> ScienceManager::Create(Logic::Game::GameState& gameState, const Models::Game::ManagerConfig* config) {
    if (!config) throw ::Platform::InvalidOperationError("Cannot create the science manager: the science config is missing");
    auto unit = CreateStorage<ScienceManager>(gameState, config, config->Item, 0, "the science config's item");
    // Has to follow CreateStorage, because Initialize returns without doing anything until the
    // unit has its config and game state.
    unit->Initialize();
    return unit;
}

const Models::Game::Science::ScienceManagerConfig* ScienceManager::Config() const {
    return ConfigAs<Models::Game::Science::ScienceManagerConfig>("ScienceManagerConfig");
}

void ScienceManager::Initialize() {
    const auto* config = Config();
    // A list that is present, even an empty one, is kept, so loaded researchers are not replaced
    // and a second call adds no duplicates.
    if (_researchers || !config || !GameState()) return;
    // Created before the card list is checked, so a config without cards still leaves an empty
    // list and not an absent one.
    _researchers.emplace();
    if (!config->ResearchersConfigs()) return;
    for (const auto* card : *config->ResearchersConfigs()) _researchers->push_back(Researcher::Create(*GameState(), card));
}

void ScienceManager::HandleStateLoaded(double elapsedTime) {
    IndustryUnit::HandleStateLoaded(elapsedTime);
    // Renewed at every load: one subscription per producer.
    _collectedSubscriptions.clear();
    auto world = GameState() ? GameState()->CurrentState : nullptr;
    if (!world || !world->IndustryManagers()) return;
    // Covers the producers that exist at load time. Each payment published by their Collect then
    // raises this unit's stored item.
    for (const auto& manager : *world->IndustryManagers()) {
        if (!manager || !manager->ProducingIndustries()) continue;
        for (const auto& producer : *manager->ProducingIndustries())
            if (producer && producer->ProducingScience)
                _collectedSubscriptions.push_back(
                    producer->ProducingScience->ScienceCollected.Subscribe([this](const BigDouble& amount) { IncreaseStoredItem(amount); }));
    }
}

namespace {

// A missing unit and a unit without a stored item both give null, which IsFor matches to cards
// that boost everything.
const Models::Game::Items::Item* StoredItemOf(const Industries::IndustryUnit* unit) {
    return unit && unit->StoreItem() ? unit->StoreItem()->Item : nullptr;
}

}  // namespace

// Matches the config pointer itself, so an equal card held in another object is not found.
std::shared_ptr<Researcher> ScienceManager::GetResearcher(const Models::Game::Science::CardItem* cardItem) const {
    if (!_researchers) return nullptr;
    for (const auto& researcher : *_researchers)
        if (researcher && researcher->_config == cardItem) return researcher;
    return nullptr;
}

std::shared_ptr<Researcher> ScienceManager::GetResearcher(std::string_view id) const {
    if (!_researchers) return nullptr;
    for (const auto& researcher : *_researchers)
        if (researcher && researcher->_config && researcher->_config->Name && *researcher->_config->Name == id) return researcher;
    return nullptr;
}

std::shared_ptr<Researcher> ScienceManager::GetResearcher(const Models::Game::Items::Item* booster, const Industries::IndustryUnit* unit) const {
    if (!_researchers) return nullptr;
    const auto* item = StoredItemOf(unit);
    for (const auto& researcher : *_researchers)
        if (researcher && researcher->IsFor(booster, item)) return researcher;
    return nullptr;
}

// Values add up: matching cards worth 25 and 50 give 75, and a researcher at level 0 adds nothing.
// Cards that boost everything are left out when the unit has a stored item; a null unit yields
// their sum.
BigDouble ScienceManager::GetBoosterValue(const Models::Game::Items::Item* booster, const Industries::IndustryUnit* unit) const {
    BigDouble sum = BigDouble::Zero;
    if (!_researchers) return sum;
    const auto* item = StoredItemOf(unit);
    for (const auto& researcher : *_researchers)
        if (researcher && researcher->IsFor(booster, item)) sum = sum + researcher->BoosterValue(researcher->Level);
    return sum;
}

BigDouble ScienceManager::GetOfflineBoost() const {
    BigDouble sum = BigDouble::Zero;
    if (_researchers)
        for (const auto& researcher : *_researchers) {
            const auto* card = researcher ? researcher->Config() : nullptr;
            // The booster is recognised by name and the target item is ignored, so each such card
            // counts.
            if (card && card->Booster && card->Booster->Name && *card->Booster->Name == "OfflineBoost")
                sum = sum + researcher->BoosterValue(researcher->Level);
        }
    // With no unlocked card the sum is 0 and the result 1, which leaves a product unchanged. Cards
    // worth 2 and 3 give 5.
    return sum == BigDouble::Zero ? BigDouble::One : sum;
}

// Expects Level to be raised already. ManagerPromoted goes out first and unconditionally;
// ScienceSpent is skipped when the card has no cost list.
void ScienceManager::ResearcherLevelUp(Researcher* researcher) {
    ManagerPromoted.OnNext(researcher);
    const auto* card = researcher ? researcher->Config() : nullptr;
    const auto* rarity = card ? card->Rarity : nullptr;
    if (!rarity || !rarity->UpgradeCosts() || rarity->UpgradeCosts()->empty()) return;
    const auto& costs = *rarity->UpgradeCosts();
    // Reaching level 3 reads entry 2, the one GetUpgradeCost returned at level 2. The clamping
    // must stay the same as there, or the reported science would differ from the amount paid.
    const auto index = std::min<std::size_t>(static_cast<std::size_t>(std::max(researcher->Level - 1, 0)), costs.size() - 1);
    const auto& paid = costs[index];
    ScienceSpent.OnNext(paid && paid->ScienceAmount ? paid->ScienceAmount->Value() : BigDouble::Zero);
}

}  // namespace Logic::Game::Science
