/*
 * Gathers one researcher's texts, icons and price and keeps two stat texts current. A level change
 * passes through OnLevel into both BonusText values; each value is a parameter of its format text,
 * and the formatted result is copied into Shown, which a change of the locale text also refreshes.
 */
#include "UI/Models/Managers/ManagerInfoScreenData.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Extensions/ModTypeExt.h"
#include "errors/NotNull.h"

namespace UI::Models::Managers {

using Game::Assets::IconsManager;
using Localization::LocalizationFacade;
using LevelValue = TypedEntities::Level;

ManagerInfoScreenData::ManagerInfoScreenData(std::shared_ptr<IResearcher> researcher,
                                             const ICardDataFactory& cardDataFactory, UpgradeAction upgrade)
    : _researcher(Platform::NotNull(std::move(researcher), "researcher")), _upgrade(std::move(upgrade)) {
    const auto& id = _researcher->Id();
    // The icon is read once and stays empty when the cost names no resource.
    if (const auto& currency = _researcher->UpgradeCost().Value().Resource(); currency.HasValue())
        _upgradeCurrency = IconsManager::GetItemIcon(currency);
    const auto& modItems = _researcher->ModItems();
    _bonusIcon = IconsManager::GetModIcon(_researcher->ModType(), modItems.empty() ? TypedEntities::ItemId::Any() : modItems.front());

    auto& researchers = LocalizationFacade::Researchers();
    _title = Platform::NotNull(researchers.GetManagerName(id), "title");
    _description = Platform::NotNull(researchers.GetManagerQuote(id), "description");
    _shortDesc = Platform::NotNull(researchers.GetManagerDescription(id), "shortDesc");

    _cardData = Platform::NotNull(cardDataFactory.Create(_researcher), "card");
    _card = _cardData;
    _target = _card->Target();

    _disposableList += _researcher->Level().Subscribe([this](const LevelValue& level) { OnLevel(level); });
    _disposableList += _researcher->UpgradeCost().Subscribe(
        [this](const Balance::ItemQuantity& cost) { _upgradePrice.Set(cost.Qty()); });

    // The level subscription has already set the values while Format was empty, so Shown is still
    // blank; the first text delivered by the subscription in BindBonus fills it.
    BindBonus(_next);
    BindBonus(_current);
    _isAutomate.Set(_researcher->ModType() == Balance::ResearcherModeType::GenManagerAndSpeedMult);
}

void ManagerInfoScreenData::BindBonus(BonusText& bonus) {
    bonus.Format = Platform::NotNull(LocalizationFacade::Researchers().GetStatFormat(_researcher->ModType()), "format");
    bonus.Format->BindReactiveParam("0", bonus.Value);
    // The handler keeps a reference to bonus, so only a member that outlives the subscription may
    // be passed.
    _disposableList += bonus.Format->Locale().Subscribe([&bonus](const std::string&) { bonus.Show(); });
}

void ManagerInfoScreenData::BonusText::Set(const std::optional<BigDouble>& value) {
    // Set before Value, because a new Value can change the bound text and run Show through the
    // locale subscription. Without a value the old number stays in Value but is hidden.
    HasValue = value.has_value();
    if (value) Value.Set(*value);
    Show();
}

void ManagerInfoScreenData::BonusText::Show() {
    Shown.Set(HasValue.value_or(false) && Format ? Format->Locale().Value() : std::string());
}

void ManagerInfoScreenData::OnLevel(LevelValue level) {
    const auto valueAt = [this](LevelValue at) {
        return UI::Extensions::ModTypeExt::TryGetModTypeValue(_researcher->ModType(), _researcher->GetBuffForLevel(at));
    };
    // At level 4 this takes the buff of level 4, and the next line that of level 5.
    _current.Set(valueAt(level));
    _next.Set(valueAt(level.Next()));
}

void ManagerInfoScreenData::Upgrade() {
    if (_upgrade) _upgrade(_researcher);
}

void ManagerInfoScreenData::Dispose() {
    // Subscriptions end first, so releasing the texts and the card cannot call back into Show or
    // OnLevel.
    _disposableList.Dispose();
    for (auto* locale : {_title.get(), _description.get(), _shortDesc.get(), _current.Format.get(), _next.Format.get()})
        if (locale) locale->Dispose();
    if (_cardData) _cardData->Dispose();
}

}  // namespace UI::Models::Managers
