#pragma once

// A researcher card of an old world: a storage unit whose amount is the duplicate cards held.

#include <cstdint>
#include <memory>

#include "Logic/Game/Industries/IndustryUnit.h"
#include "Logic/Models/Game/Science/Science.h"

namespace Logic::Game::Science {

class Researcher final : public Industries::IndustryUnit {
public:
    Researcher() = default;  // readers
    // Registered without parent, storing the card at 0, with the cost of its next level.
    static std::shared_ptr<Researcher> Create(Logic::Game::GameState& gameState, const Models::Game::Science::CardItem* card);

    // Recomputes the next level's cost; the after-read hook.
    void Initialize() { _upgradeCost = GetUpgradeCost(); }
    // `_config` as a card (InvalidCastError for another model).
    const Models::Game::Science::CardItem* Config() const;
    // The rarity's cost entry for the current level, the last one serving every higher level.
    // InvalidOperationError when the card has no rarity or the rarity no costs.
    std::shared_ptr<Models::Game::Science::UpgradeCost> GetUpgradeCost() const;

    // Saved members.
    std::int32_t Level = 0;
    bool IsNew = false;

    // In memory only.
    std::shared_ptr<Models::Game::Science::UpgradeCost> _upgradeCost;
    ::Platform::Rx::Event<> Promoted{"Promoted"};
};

}  // namespace Logic::Game::Science
