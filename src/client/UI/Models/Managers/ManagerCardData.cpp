/*
 * Fills a card's icons once at construction and keeps its owned flag current through two
 * subscriptions on the researcher. Both handlers write the same flag, so the one that ran last
 * decides it.
 */
#include "UI/Models/Managers/ManagerCardData.h"

#include "Game/Assets/IconsManager.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Models::Managers {

using Game::Assets::IconsManager;
using LevelValue = TypedEntities::Level;

ManagerCardData::ManagerCardData(std::shared_ptr<const IResearcher> researcher, Balance::ResearcherModeType modType,
                                 Balance::Rarity rarity)
    : _researcher(Platform::NotNull(std::move(researcher), "researcher")), _modType(modType), _rarity(rarity) {
    const auto& modItems = _researcher->ModItems();
    const int modNumber = static_cast<int>(_modType);
    if (modNumber < 0 || modNumber > static_cast<int>(Balance::ResearcherModeType::PrimaryCurrencyOfflineBoost))
        Platform::EngineLog::Error("The researcher card '" + _researcher->Id().ToString() + "' has the unknown mod type " +
                                   std::to_string(modNumber) + "; it shows no stat icon");
    else
        _stat = IconsManager::GetModIcon(_modType, modItems.empty() ? TypedEntities::ItemId::Any() : modItems.front());
    // The level handler must be subscribed first: each subscription delivers the current value at
    // once, so the amount handler has the last word. With level 0 and 3 cards the flag goes false,
    // then true; swapped, it would end false.
    _disposableList.Add(_researcher->Level().Subscribe([this](const LevelValue& level) { _isOwned.Set(level > LevelValue::Zero()); }));
    _disposableList.Add(_researcher->Amount().Subscribe([this](const BigDouble& count) {
        _isOwned.Set(count > BigDouble::Zero || _researcher->Level().Value() > LevelValue::Zero());
    }));
    _target = IconsManager::GetResearcherTargetIcon(*_researcher);
}

void ManagerCardData::Clicked() {
    if (_onClicked.HandlerCount() > 0) _onClicked.Raise(*_researcher);
}

// The handlers hold a plain this, so they must be gone before the card is.
void ManagerCardData::Dispose() { _disposableList.Dispose(); }

}  // namespace UI::Models::Managers
