/*
 * A purchase is written to the shared deal record as well as to the observable flag.
 */
#include "GameLogic/Modules/Store/ResearcherStoreItem.h"

#include <utility>

#include "errors/NotNull.h"

namespace GameLogic::Modules::Store {

ResearcherStoreItem::ResearcherStoreItem(std::shared_ptr<Balance::Store::StoreData> record)
    : _record(Platform::NotNull(std::move(record), "record")), _isBought(_record->IsBought) {}

void ResearcherStoreItem::Buy() {
    // The record goes first, so observers of the flag already find it marked.
    _record->IsBought = true;
    _isBought.Set(true);
}

}  // namespace GameLogic::Modules::Store
