/*
 * Holds the pack and its price button for the confirmation dialog, refusing a null for either.
 */
#include "UI/Screens/Shop/TimeWrapConfirmModel.h"

#include "errors/NotNull.h"

namespace UI::Screens::Shop {

TimeWrapConfirmModel::TimeWrapConfirmModel(std::shared_ptr<ITimeWrapStoreItemData> storeItem,
                                           std::shared_ptr<Views::Elements::PurchaseBtnData> purchaseBtnData)
    : _storeItem(Platform::NotNull(std::move(storeItem), "storeItem")),
      _purchaseBtnData(Platform::NotNull(std::move(purchaseBtnData), "purchaseBtnData")) {}

// The dialog is found by its model's type; with no UI manager to ask, nothing happens.
void TimeWrapConfirmModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<TimeWrapConfirmModel>();
}

}  // namespace UI::Screens::Shop
