/*
 * Derives a researcher's price, buff and upgrade flag from two inputs, its level and its cards. A
 * level change runs OnLevel and a card change runs OnCards; both finish by recomputing CanUpgrade,
 * which Upgrade relies on. Upgrade itself only spends cards and raises the level, leaving the rest
 * to those handlers.
 */
#include "GameLogic/Modules/Researchers/Researcher.h"

#include <cstddef>
#include <string>
#include <utility>

#include "GameLogic/Modules/Researchers/ResearcherBuffFactory.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/Log.h"

namespace GameLogic::Modules::Researchers {


const Researcher::BigDouble Researcher::TopLevelCards{9999999.0};
const Researcher::BigDouble Researcher::TopLevelSoftCurrency{99999999999999.0};

Researcher::Researcher(Balance::ResearcherData record,
                       std::shared_ptr<PlayerState::Researchers::ResearcherStateData> saved,
                       std::shared_ptr<Rank::IRankModule> rankModule, Balance::ResearcherRankData rankData,
                       TypedEntities::ItemId softCurrency, std::shared_ptr<Resource::IResourceModule> resources)
    : _balance(std::move(record)),
      _rankData(std::move(rankData)),
      _softCurrency(std::move(softCurrency)),
      _saved(Platform::NotNull(std::move(saved), "saved")),
      _rankModule(Platform::NotNull(std::move(rankModule), "rankModule")),
      _resources(Platform::NotNull(std::move(resources), "resources")),
      _amount(&_resources->GetResource(_balance.Id)) {
    TypedEntities::Level level = _saved->Level;
    if (level < TypedEntities::Level::Zero()) {
        Platform::Log::Warning("Researcher " + _balance.Id.ToString() + " has the saved level " +
                               std::to_string(level.Value()) + "; taken as 0");
        level = TypedEntities::Level::Zero();
    }
    // Set before subscribing, so the first OnLevel run writes this level into the saved record and
    // not the property's initial value.
    _level.Set(level);

    // The level comes before the cards because OnCards compares against the price that OnLevel
    // sets.
    _disposableList += _level.Subscribe([this](const TypedEntities::Level& value) { OnLevel(value); });
    _disposableList += _amount->Subscribe([this](const BigDouble& amount) { OnCards(amount); });
    _disposableList += _rankModule->Rank().Subscribe(
        [this](const TypedEntities::Level& rank) { _isLocked.Set(rank < _balance.PlayerRankUnlock); });
}

Researcher::~Researcher() { _disposableList.Dispose(); }

void Researcher::OnLevel(TypedEntities::Level level) {
    _saved->Level = level;
    const int index = level.Value() - 1;
    // With 3 entries in Quantity, levels 1 to 3 use entries 0 to 2 and level 4 is the top. Level 0
    // gives index -1, which must be ruled out before the cast turns it into a huge number.
    _isTopLevel = index >= 0 && static_cast<std::size_t>(index) >= _rankData.Quantity.size();
    if (_isTopLevel) {
        _toNextLevel.Set(TopLevelCards);
        _upgradeCost.Set(Balance::ItemQuantity(_softCurrency, TopLevelSoftCurrency));
    } else if (level > TypedEntities::Level::Zero()) {
        const auto i = static_cast<std::size_t>(index);
        // Both arrays have one entry per level (the balance is refused otherwise).
        if (i >= _rankData.SoftCurrency.size()) {
            throw Platform::IndexOutOfRangeError("The rank costs of researcher " + _balance.Id.ToString() +
                                                 " have no soft currency for level " + std::to_string(level.Value()));
        }
        _toNextLevel.Set(_rankData.Quantity[i]);
        _upgradeCost.Set(Balance::ItemQuantity(_softCurrency, _rankData.SoftCurrency[i]));
    } else {
        _toNextLevel.Set(BigDouble::One);
        _upgradeCost.Set(Balance::ItemQuantity(_softCurrency, BigDouble::Zero));
    }
    _buff.Set(ResearcherBuffFactory::GetBuff(_balance, level));
    // Comes last, as it reads the top-level flag and the price set above. A new level changes the
    // price even when the cards stay the same.
    _canUpgrade.Set(CanUpgradeWith(_amount->Value()));
}

void Researcher::OnCards(const BigDouble& amount) {
    // Setting the level runs OnLevel before the next line, which therefore compares with the level
    // 1 price. The first card is not spent.
    if (_level.Value() == TypedEntities::Level::Zero() && amount > BigDouble::Zero) _level.Set(TypedEntities::Level::One());
    _canUpgrade.Set(CanUpgradeWith(amount));
}

// The top level's ToNextLevel is a display figure, not a price: no number of cards upgrades past it.
bool Researcher::CanUpgradeWith(const BigDouble& cards) const { return !_isTopLevel && cards >= _toNextLevel.Value(); }

bool Researcher::Upgrade() {
    if (!_canUpgrade.Value()) return false;
    // CanUpgrade follows every change of the cards, so the spend succeeds; should it not, no level is given away.
    if (!_resources->TrySpend(_balance.Id, _toNextLevel.Value())) return false;
    // The spend has already run OnCards against the old price; this step brings in the new one.
    // With 12 cards and a price of 10, 2 cards remain to count towards the next level.
    _level.Set(_level.Value().Next());
    return true;
}

// Uses the same factory call as OnLevel, so a preview matches the buff that level will give, and
// changes no state.
ResearcherBuff Researcher::GetBuffForLevel(TypedEntities::Level level) const { return ResearcherBuffFactory::GetBuff(_balance, level); }

}  // namespace GameLogic::Modules::Researchers
