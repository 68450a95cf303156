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
    // InvalidOperationError when the card has no rarity or the rarity no cost list;
    // IndexOutOfRangeError for an empty list.
    std::shared_ptr<Models::Game::Science::UpgradeCost> GetUpgradeCost() const;

    bool IsAvailable() const { return Level > 0; }
    bool IsForBooster(const Models::Game::Items::Item* booster) const;
    // The card's booster is `booster` and it boosts `boostItem` (none matches none).
    bool IsFor(const Models::Game::Items::Item* booster, const Models::Game::Items::Item* boostItem) const;
    BigDouble Value() const { return BoosterValue(Level); }
    BigDouble NextValue() const { return BoosterValue(Level + 1); }
    // 0 at level 0; Base x Modifier^level without Power, else Base + Modifier x level + Power x
    // level^2; a value strictly between 0 and 1 is read as a percentage (x 100).
    BigDouble BoosterValue(std::int32_t level) const;
    bool IsCardsEnoughToUpgrade() const;
    bool CanUpgrade() const;
    ItemAmountPtr UpgradeCost() const;
    BigDouble ScienceToUpgradeAmount() const;
    BigDouble CardsToUpgradeAmount() const;
    // The next level: the cards and the science of the cost (the first level's science without a
    // check); false when it cannot be paid. The first level marks the researcher new.
    bool UpgradeLevel();
    void UnmarkNew() { IsNew = false; }
    const Models::Base::Ref::SpriteRef& GetBoosterIcon() const;
    const Models::Base::Ref::SpriteRef& GetTargetIcon() const;
    // NullReferenceError for a card that boosts every industry.
    const Models::Base::Ref::TextId& GetBoosterId() const;

    // Saved members.
    std::int32_t Level = 0;
    bool IsNew = false;

    // In memory only.
    std::shared_ptr<Models::Game::Science::UpgradeCost> _upgradeCost;
    ::Platform::Rx::Event<> Promoted{"Promoted"};

protected:
    // A card arrived: the first one levels the researcher, later ones may make it ready to promote.
    void AmountIncreased(BigDouble amount) override;
};

}  // namespace Logic::Game::Science
