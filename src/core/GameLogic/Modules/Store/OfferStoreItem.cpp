/*
 * Ties a store record to a shared time left, which must not be empty and which the item only
 * reads.
 */
#include "GameLogic/Modules/Store/OfferStoreItem.h"

#include <utility>

#include "errors/NotNull.h"

namespace GameLogic::Modules::Store {

OfferStoreItem::OfferStoreItem(Balance::Store::StoreData record, std::shared_ptr<const TimeLeft> timeToNext)
    : RecordStoreItem(std::move(record)), _timeToNext(Platform::NotNull(std::move(timeToNext), "timeToNext")) {}

}  // namespace GameLogic::Modules::Store
