#include "Logic/Game/Science/Researcher.h"

#include <algorithm>

namespace Logic::Game::Science {

std::shared_ptr<Researcher> Researcher::Create(Logic::Game::GameState& gameState, const Models::Game::Science::CardItem* card) {
    auto unit = CreateStorage<Researcher>(gameState, card, card, 0, "the researcher's card");
    unit->_upgradeCost = unit->GetUpgradeCost();
    return unit;
}

const Models::Game::Science::CardItem* Researcher::Config() const { return ConfigAs<Models::Game::Science::CardItem>("CardItem"); }

std::shared_ptr<Models::Game::Science::UpgradeCost> Researcher::GetUpgradeCost() const {
    const auto* card = Config();
    const auto* rarity = card ? card->Rarity : nullptr;
    if (!rarity || !rarity->UpgradeCosts() || rarity->UpgradeCosts()->empty())
        throw ::Platform::InvalidOperationError("Researcher " + ToString() + " has no upgrade costs");
    const auto& costs = *rarity->UpgradeCosts();
    const auto index = std::min<std::size_t>(static_cast<std::size_t>(std::max(Level, 0)), costs.size() - 1);
    return costs[index];
}

}  // namespace Logic::Game::Science
