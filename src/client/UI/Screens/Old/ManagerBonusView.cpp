/*
 * Setup pushes a researcher's present state into weakly held images and objects, skipping those
 * already destroyed. It subscribes to nothing, so it has to be called again after a change.
 */
#include "UI/Screens/Old/ManagerBonusView.h"

#include "errors/Error.h"

namespace UI::Screens::Old {

ManagerBonusView::ManagerBonusView(Parts parts) : _currentBuff(&parts.CurrentBuff), _nextBuff(&parts.NextBuff) {
    for (auto* icon : parts.StatIcons) _statIcons.emplace_back(icon);
    for (auto* element : parts.UpgradeElements) _upgradeElements.emplace_back(element);
}

void ManagerBonusView::Setup(const Logic::Game::Science::Researcher& researcher) {
    // Keeps its initial value when the lookup throws, so the icons are still written and none
    // keeps an earlier researcher's sprite.
    std::string sprite;
    try {
        sprite = researcher.GetBoosterIcon().Path.value_or("");
    } catch (const Platform::Error&) {
        // A card without a booster shows no icon.
    }
    for (auto& icon : _statIcons)
        if (auto* live = icon.Get()) live->SetSprite(sprite);
    const bool canUpgrade = researcher.IsCardsEnoughToUpgrade();
    for (auto& element : _upgradeElements)
        if (auto* live = element.Get()) live->SetActive(canUpgrade);
}

}  // namespace UI::Screens::Old
