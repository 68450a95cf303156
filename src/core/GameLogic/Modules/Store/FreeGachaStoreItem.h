#pragma once

#include <optional>

#include "GameLogic/Modules/Store/IStoreItem.h"
#include "GameLogic/Modules/Store/RecordStoreItem.h"

namespace GameLogic::Modules::Store {

// A free chest over a copy of its record: bought as the record says at construction; Buy marks
// the item only. Refresh swaps the record (the bought mark stays as it is).
class FreeGachaStoreItem final : public RecordStoreItem<IFreeGachaStoreItem> {
public:
    explicit FreeGachaStoreItem(Balance::Store::StoreData record);

    std::optional<int> CanTakeCount() const override;
    void Refresh(Balance::Store::StoreData record) override { ReplaceRecord(std::move(record)); }
};

}  // namespace GameLogic::Modules::Store
