/*
 * Fills one summary cell as either a researcher's card or a plain item, depending on whether the
 * item has a researcher. Init can run repeatedly on the same cell, so it sets the visibility of
 * both forms each time.
 */
#include "UI/Screens/RewardScreen/ItemView.h"

#include "Game/Assets/IconsManager.h"
#include "UI/Screens/RewardScreen/RewardTexts.h"

namespace UI::Screens::RewardScreen {

ItemView::ItemView(Parts parts)
    : _cardView(&parts.CardView),
      _lblLevel(&parts.LblLevel),
      _itemContainer(&parts.ItemContainer),
      _itemIcon(&parts.ItemIcon),
      _lblItemAmount(&parts.LblItemAmount) {}

// Has to run after the cell has been deactivated for reuse, as FinalRewardsState::Setup does.
// Deactivating it afterwards would dispose the card through OnDisable.
void ItemView::Init(const Modules::Rewards::ItemReward& item) {
    const std::string amount = RewardTexts::AmountText(item.Quantity().Qty());
    const bool card = item.Researcher() != nullptr;
    if (auto* container = _itemContainer.Get()) container->SetActive(!card);
    if (auto* view = _cardView.Get()) {
        view->Dispose();
        view->Owner().SetActive(card);
        if (card) view->Init(item.Researcher());
    }
    if (auto* level = _lblLevel.Get()) {
        level->Owner().SetActive(card);
        // Cleared for a plain item, so no count from an earlier card remains in the label.
        level->SetString(card ? amount : std::string());
    }
    if (card) return;
    if (auto* label = _lblItemAmount.Get()) label->SetString(amount);
    if (auto* icon = _itemIcon.Get()) icon->SetSprite(Game::Assets::IconsManager::GetItemIcon(item.Quantity().Resource()).value_or(""));
}

void ItemView::OnDisable() {
    if (auto* view = _cardView.Get()) view->Dispose();
}

}  // namespace UI::Screens::RewardScreen
