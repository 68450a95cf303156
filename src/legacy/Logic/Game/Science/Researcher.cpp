/*
 * Levels a researcher by spending duplicate cards and science, and computes the boost its level
 * gives. A received card enters through AmountIncreased, which reports it to the science manager
 * and then either unlocks the first level or announces that a promotion is affordable.
 * UpgradeLevel takes the payment, raises Level and refreshes _upgradeCost. That cached cost must
 * match Level, since the affordability checks and the price getters read it instead of the card's
 * cost list.
 */
#include "Logic/Game/Science/Researcher.h"

#include <algorithm>

#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/Trades/TradeManager.h"
#include "Logic/Game/WorldState.h"

namespace Logic::Game::Science {

using Scripts::Utils::MathUtils::BigDouble;

// The card is passed both as config and as stored item, so the unit's amount counts copies of its
// own card. The cost is taken afterwards because it is looked up through the config.
std::shared_ptr<Researcher> Researcher::Create(Logic::Game::GameState& gameState, const Models::Game::Science::CardItem* card) {
    auto unit = CreateStorage<Researcher>(gameState, card, card, 0, "the researcher's card");
    unit->_upgradeCost = unit->GetUpgradeCost();
    return unit;
}

const Models::Game::Science::CardItem* Researcher::Config() const { return ConfigAs<Models::Game::Science::CardItem>("CardItem"); }

std::shared_ptr<Models::Game::Science::UpgradeCost> Researcher::GetUpgradeCost() const {
    const auto* card = Config();
    const auto* rarity = card ? card->Rarity : nullptr;
    if (!rarity || !rarity->UpgradeCosts())
        throw ::Platform::InvalidOperationError("Researcher " + ToString() + " has no upgrade costs");
    // An empty cost list has no entry to take, as reading the array was.
    if (rarity->UpgradeCosts()->empty()) throw ::Platform::IndexOutOfRangeError("Index was outside the bounds of the array.");
    const auto& costs = *rarity->UpgradeCosts();
    // Level 0 reads entry 0, the price of reaching level 1; with 5 entries, level 4 and above read
    // entry 4. A negative Level is raised to 0 before the unsigned cast, which would otherwise
    // make it huge and select the last entry.
    const auto index = std::min<std::size_t>(static_cast<std::size_t>(std::max(Level, 0)), costs.size() - 1);
    return costs[index];
}

bool Researcher::IsForBooster(const Models::Game::Items::Item* booster) const {
    const auto* card = Config();
    return card && card->Booster == booster;
}

// Items are compared by pointer. A null boostItem therefore matches only cards without a target
// item, the ones that boost everything.
bool Researcher::IsFor(const Models::Game::Items::Item* booster, const Models::Game::Items::Item* boostItem) const {
    const auto* card = Config();
    return card && card->Booster == booster && card->BoostItem == boostItem;
}

namespace {

// Absent numbers count as zero in both helpers, so a cost without a card or science amount asks
// for nothing of that kind.
BigDouble ValueOf(const BigNumberPtr& value) { return value ? value->Value() : BigDouble::Zero; }
BigDouble AmountOf(const ItemAmountPtr& amount) { return amount && amount->Amount ? amount->Amount->Value() : BigDouble::Zero; }

}  // namespace

BigDouble Researcher::BoosterValue(std::int32_t level) const {
    if (level == 0) return BigDouble::Zero;
    const auto* card = Config();
    if (!card) return BigDouble::Zero;
    BigDouble value;
    // Power selects the formula, and a Power of zero counts as absent. Base 2 and Modifier 3 at
    // level 2 give 2 x 3^2 = 18 without Power, and 2 + 3 x 2 + 1 x 4 = 12 with Power 1.
    if (!card->Power || card->Power->Value() == BigDouble::Zero) {
        value = ValueOf(card->Base) * BigDouble::Pow(ValueOf(card->Modifier), static_cast<std::int64_t>(level));
    } else {
        // The square as a 32-bit product, wrapping as the stored rules did (without overflow in C++).
        const auto square = static_cast<std::int32_t>(static_cast<std::uint32_t>(level) * static_cast<std::uint32_t>(level));
        value = ValueOf(card->Base) + ValueOf(card->Modifier) * BigDouble(level) + card->Power->Value() * BigDouble(square);
    }
    // Both bounds are strict: 0.25 becomes 25, while exactly 1 stays 1.
    if (value > BigDouble::Zero && value < BigDouble::One) value = value * BigDouble(100);
    return value;
}

bool Researcher::IsCardsEnoughToUpgrade() const { return _upgradeCost && ValueOf(_upgradeCost->CardAmount) <= AmountOf(_storeItem); }

bool Researcher::CanUpgrade() const {
    auto science = GameState() ? GameState()->ScienceManager() : nullptr;
    // IsCardsEnoughToUpgrade must come first: it is false without a cost, which keeps the
    // dereference of _upgradeCost from being reached.
    return IsCardsEnoughToUpgrade() && science && ValueOf(_upgradeCost->ScienceAmount) <= AmountOf(science->StoreItem());
}

// Covers the science part only; the cards are read through CardsToUpgradeAmount. Each call builds
// a new amount, and its item is null when the manager or its config is missing.
ItemAmountPtr Researcher::UpgradeCost() const {
    auto science = GameState() ? GameState()->ScienceManager() : nullptr;
    const auto* config = science ? dynamic_cast<const Models::Game::ManagerConfig*>(science->_config) : nullptr;
    return std::make_shared<ItemAmount>(config ? config->Item : nullptr, std::make_shared<BigNumber>(ScienceToUpgradeAmount()));
}

BigDouble Researcher::ScienceToUpgradeAmount() const { return _upgradeCost ? ValueOf(_upgradeCost->ScienceAmount) : BigDouble::Zero; }

BigDouble Researcher::CardsToUpgradeAmount() const { return _upgradeCost ? ValueOf(_upgradeCost->CardAmount) : BigDouble::Zero; }

void Researcher::AmountIncreased(BigDouble amount) {
    auto science = GameState() ? GameState()->ScienceManager() : nullptr;
    if (!science) return;
    // Raised before any level change, so subscribers to the first card still see Level 0.
    science->ResearcherCardReceived(this, amount);
    // The first card levels the researcher at once. Later cards only announce that a promotion is
    // affordable; the upgrade itself waits for a call to UpgradeLevel.
    if (Level == 0) UpgradeLevel();
    else if (CanUpgrade()) science->ResearcherReadyToPromote(this);
}

bool Researcher::UpgradeLevel() {
    const std::int32_t old = Level;
    if (!CanUpgrade() && old != 0) return false;
    auto science = GameState() ? GameState()->ScienceManager() : nullptr;
    if (!science || !_upgradeCost) return false;
    // The unlock from level 0 takes no cards, so the copy that triggered it stays in the amount.
    // Both withdrawals read the old _upgradeCost and have to happen before it is refreshed.
    if (Level > 0 && _storeItem) _storeItem = _storeItem->Add(BigNumber(-ValueOf(_upgradeCost->CardAmount)));
    science->DecreaseStoredItem(ValueOf(_upgradeCost->ScienceAmount));
    // Raised before ResearcherLevelUp, which finds the entry just paid at Level - 1.
    Level = SaturatingInt32(static_cast<double>(Level) + 1);
    _upgradeCost = GetUpgradeCost();
    science->ResearcherLevelUp(this);
    if (old == 0) IsNew = true;
    return true;
}

const Models::Base::Ref::SpriteRef& Researcher::GetBoosterIcon() const {
    const auto* card = Config();
    if (!card || !card->Booster) throw ::Platform::NullReferenceError("Researcher " + ToString() + " has no booster");
    // The trade boost shows the icon of the current trade item, and falls back to the booster's
    // own icon while there is none.
    if (card->Booster->Name && *card->Booster->Name == "TradeBoost") {
        const auto* tradeItem = GameState() ? GameState()->TradeItem() : nullptr;
        if (tradeItem) return tradeItem->Icon;
    }
    return card->Booster->Icon;
}

const Models::Base::Ref::SpriteRef& Researcher::GetTargetIcon() const {
    const auto* card = Config();
    if (card && card->BoostItem) return card->BoostItem->Icon;
    // A card without a target item boosts everything and takes the shared icon for all industries.
    const auto* world = GameState() ? GameState()->Boosters() : nullptr;
    if (!world) throw ::Platform::NullReferenceError("Researcher " + ToString() + " has no world");
    return world->AllIndustries;
}

// The title belongs to the boosted item, not to the booster, so callers must first rule out cards
// without a BoostItem.
const Models::Base::Ref::TextId& Researcher::GetBoosterId() const {
    const auto* card = Config();
    if (!card || !card->BoostItem) throw ::Platform::NullReferenceError("Researcher " + ToString() + " boosts no single item");
    return card->BoostItem->TitleId;
}

}  // namespace Logic::Game::Science
