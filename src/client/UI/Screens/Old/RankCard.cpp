/*
 * Fills a card's icon and frame from an item, skipping whichever of the two is gone.
 */
#include "UI/Screens/Old/RankCard.h"

namespace UI::Screens::Old {

void RankCard::Setup(const Logic::Models::Game::Science::CardItem& item) {
    if (auto* icon = _icon.Get()) icon->SetSprite(item.Icon.Path.value_or(""));
    // A missing rarity counts as index 0 and gives state -1; index 3 gives state 2.
    if (auto* frames = _frames.Get()) frames->SetState((item.Rarity ? item.Rarity->Index : 0) - 1);
}

}  // namespace UI::Screens::Old
