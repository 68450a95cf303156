/*
 * Fills the widgets for one granted item and ends the state when the player continues. OnSetData
 * picks ShowCard or ShowResource; each switches the layout and rewrites the ribbon, rarity, name
 * and description, which both layouts share. Widgets are held by weak references and skipped once
 * gone. The card view is the one widget with bindings to release, which happens before each new
 * card and on exit.
 */
#include "UI/Screens/RewardScreen/ItemState.h"

#include <algorithm>
#include <cmath>

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Extensions/ModTypeExt.h"
#include "UI/Screens/RewardScreen/RewardTexts.h"
#include "UI/Text/Formatter.h"
#include "UI/Text/LocaleKeyExt.h"
#include "engine/GameObject.h"

namespace UI::Screens::RewardScreen {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Game::Assets::IconsManager;
using Localization::LocalizationFacade;
using Modules::Rewards::ItemReward;
using RewardTexts::AmountText;
using RewardTexts::Once;

namespace {

// Does nothing when the label no longer exists, so callers pass their references without checking
// them.
void Set(const Platform::Engine::WeakRef<Platform::Ui::Text>& label, const std::string& text) {
    if (auto* live = label.Get()) live->SetString(text);
}

// The held cards over the cards needed, in 0..1; full when nothing is needed.
float CardFill(const BigDouble& held, const BigDouble& needed) {
    // Tested before the division, so a need of zero never becomes a divisor.
    if (needed <= BigDouble(0.0)) return 1.0f;
    const double fill = (held / needed).ToDouble();
    // 30 held of 40 needed gives 0.75, and 50 of 40 gives 1.25, clamped to 1. A quotient that is
    // infinite or not a number leaves the bar empty; clamp alone would let a NaN through to the
    // image.
    return std::isfinite(fill) ? static_cast<float>(std::clamp(fill, 0.0, 1.0)) : 0.0f;
}

}  // namespace

ItemState::ItemState(Parts parts)
    : AbstractVisualState(&parts.AnimationState),
      _btnContinue(&parts.BtnContinue),
      _substate(&parts.Substate),
      _rarityTape(&parts.RarityTape),
      _lblName(&parts.LblName),
      _lblDesc(&parts.LblDesc),
      _lblRarity(&parts.LblRarity),
      _card(&parts.Card),
      _lblCardAmount(&parts.LblCardAmount),
      _lblCurrent(&parts.LblCurrent),
      _lblNext(&parts.LblNext),
      _lblCardsAmount(&parts.LblCardsAmount),
      _progress(&parts.Progress),
      _itemIcon(&parts.ItemIcon),
      _lblItemAmount(&parts.LblItemAmount) {
    for (auto* stat : parts.Stats) _stats.emplace_back(stat);
    _continue = parts.BtnContinue.Clicked().Subscribe([this] { Next(); });
    ShowContinue(false);
}

void ItemState::Next() {
    ShowContinue(false);
    EndState();
}

void ItemState::ShowContinue(bool shown) {
    if (auto* button = _btnContinue.Get()) button->Owner().SetActive(shown);
}

void ItemState::OnSetData(const ItemReward& item) {
    // Hides the button again for each new item; OnEntered brings it back once the state has
    // appeared.
    ShowContinue(false);
    // The card layout needs both forms of the researcher, as ShowCard dereferences each of them.
    // An item with either one missing falls back to the resource layout.
    if (item.Researcher() && item.ResearcherRaw()) ShowCard(item);
    else ShowResource(item);
}

void ItemState::ShowCard(const ItemReward& item) {
    const auto& researcher = *item.ResearcherRaw();
    auto& texts = LocalizationFacade::Researchers();
    if (auto* substate = _substate.Get()) substate->SetState(CardLayout);
    if (auto* card = _card.Get()) {
        // Drops what the card showed before, since the same view is reused for one item after
        // another.
        card->Dispose();
        card->Init(item.Researcher());
    }
    // The rarity's integer value is used directly as the ribbon's state, so the ribbon's states
    // have to follow the numbering of the enum.
    if (auto* tape = _rarityTape.Get()) tape->SetState(static_cast<int>(researcher.Rarity()));
    Set(_lblCardAmount, AmountText(item.Quantity().Qty()));
    const auto target = IconsManager::GetResearcherTargetIcon(researcher).value_or("");
    for (const auto& stat : _stats)
        if (auto* image = stat.Get()) image->SetSprite(target);
    Set(_lblRarity, Once(texts.GetRarityLocale(item.Researcher()->Rarity())));
    Set(_lblName, Once(texts.GetManagerName(item.Quantity().Resource())));
    Set(_lblDesc, Once(texts.GetManagerDescription(item.Quantity().Resource())));

    // A researcher without a level yet shows its first level's value as the present one.
    const auto level = std::max(researcher.Level().Value(), TypedEntities::Level::One());
    // Gives the statistic's text at one level, or an empty string when the modifier has no value
    // there. It is called twice below, so the present and next values share one format.
    const auto statText = [&](TypedEntities::Level at) -> std::string {
        const auto value = Extensions::ModTypeExt::TryGetModTypeValue(researcher.ModType(), researcher.GetBuffForLevel(at));
        if (!value) return {};
        auto format = texts.GetStatFormat(researcher.ModType());
        format->BindStaticParam("0", *value);
        return Once(format);
    };
    Set(_lblCurrent, statText(level));
    // Counts from the raised level, so a researcher without a level shows the values of the first
    // and second levels, not the first one twice.
    Set(_lblNext, statText(level.Next()));

    // Used for both the label and the bar, so the two agree. The held side is Stored, not the
    // granted Quantity shown above: 12 stored with 20 needed fills the bar to 0.6.
    const BigDouble needed = researcher.ToNextLevel().Value();
    Set(_lblCardsAmount, Text::Formatter::Format(item.Stored().Qty(), 4) + "/" + Text::Formatter::Format(needed, 4));
    if (auto* progress = _progress.Get()) progress->SetFillAmount(CardFill(item.Stored().Qty(), needed));
}

void ItemState::ShowResource(const ItemReward& item) {
    auto& texts = LocalizationFacade::Resources();
    if (auto* substate = _substate.Get()) substate->SetState(ResourceLayout);
    if (auto* icon = _itemIcon.Get()) icon->SetSprite(IconsManager::GetItemIcon(item.Quantity().Resource()).value_or(""));
    Set(_lblItemAmount, AmountText(item.Quantity().Qty()));
    // The ribbon is shared with the card layout, so it has to be reset here or it would keep the
    // rarity of an earlier card.
    if (auto* tape = _rarityTape.Get()) tape->SetState(0);
    Set(_lblRarity, Once(Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(ResourceKey))));
    Set(_lblDesc, Once(texts.GetResourceDescription(item.Quantity().Resource())));
    Set(_lblName, Once(texts.GetResourceName(item.Quantity().Resource())));
}

void ItemState::OnExited() {
    // Runs after either layout, so Dispose is also called when a resource was shown and no card
    // was set.
    if (auto* card = _card.Get()) card->Dispose();
}

}  // namespace UI::Screens::RewardScreen
