#pragma once

// TimeWrapConfirmModel: the confirmation dialog of a time-skip purchase in the shop: the pack (with
// the held count of its time skip) and the price button whose tap buys it. Close() hides the
// dialog and is safe to repeat.

#include <memory>

#include "UI/Core/AbstractDialogModel.h"
#include "UI/Screens/Shop/IStoreItemData.h"

namespace UI::Screens::Shop {

class TimeWrapConfirmModel final : public Core::AbstractDialogModel {
public:
    // Both are required (ArgumentNullError).
    TimeWrapConfirmModel(std::shared_ptr<ITimeWrapStoreItemData> storeItem,
                         std::shared_ptr<Views::Elements::PurchaseBtnData> purchaseBtnData);

    const std::shared_ptr<ITimeWrapStoreItemData>& StoreItem() const { return _storeItem; }
    Views::Elements::PurchaseBtnData& PurchaseBtnData() const { return *_purchaseBtnData; }
    void Close() override;

private:
    std::shared_ptr<ITimeWrapStoreItemData> _storeItem;
    std::shared_ptr<Views::Elements::PurchaseBtnData> _purchaseBtnData;
};

}  // namespace UI::Screens::Shop
