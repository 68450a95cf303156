/*
 * Carries out the two choices of the quest-replace dialog, and both end in Close. The UI manager
 * is held weakly, so once it is gone nothing is hidden or shown, though Replace still runs its
 * action.
 */
#include "UI/Screens/BattlePass/ReplaceMissionDialogModel.h"

#include "UI/Screens/BattlePass/BattlePassOfferModel.h"

namespace UI::Screens::BattlePass {

ReplaceMissionDialogModel::ReplaceMissionDialogModel(TypedEntities::Price price,
                                                     const Platform::Rx::IReadOnlyReactiveProperty<bool>& isPremium,
                                                     std::function<void()> onReplace)
    : _price(std::move(price)), _isPremium(isPremium), _onReplace(std::move(onReplace)) {}

void ReplaceMissionDialogModel::Replace(const TypedEntities::Price&) {
    // Taken out first: the action runs once, even when it shows another dialog over this one.
    if (auto replace = std::exchange(_onReplace, nullptr)) replace();
    Close();
}

void ReplaceMissionDialogModel::BattlePass() {
    // The dialog is hidden before the offer is requested, so the offer does not open on top of it.
    Close();
    if (auto* ui = _uiManager.Get()) ui->Show<BattlePassOfferModel>();
}

void ReplaceMissionDialogModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<ReplaceMissionDialogModel>();
}

}  // namespace UI::Screens::BattlePass
