/*
 * The take count is the number of rewards in the record held, so an empty list gives 0, not
 * absent.
 */
#include "GameLogic/Modules/Store/FreeGachaStoreItem.h"

#include <utility>

namespace GameLogic::Modules::Store {

FreeGachaStoreItem::FreeGachaStoreItem(Balance::Store::StoreData record)
    : RecordStoreItem(record, record.IsBought) {}

std::optional<int> FreeGachaStoreItem::CanTakeCount() const { return static_cast<int>(Record().Rewards.size()); }

}  // namespace GameLogic::Modules::Store
