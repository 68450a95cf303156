#pragma once

#include <utility>

#include "Balance/Store/StoreData.h"
#include "rx/ReactiveProperty.h"

namespace GameLogic::Modules::Store {

// An item over a copy of its balance record. Not bought at first (unless told otherwise); Buy marks
// it for as long as the object lives, and nothing is saved (only card-shop deals remember being bought).
template <typename Interface>
class RecordStoreItem : public Interface {
public:
    explicit RecordStoreItem(Balance::Store::StoreData record, bool isBought = false)
        : _record(std::move(record)), _isBought(isBought) {}

    const std::string& Name() const override { return _record.Name; }
    const TypedEntities::StoreItemId& InternalId() const override { return _record.InternalId; }
    Balance::Store::StoreItemType ItemType() const override { return _record.ItemClass; }
    const std::vector<Balance::Rewards::RewardData>& Rewards() const override { return _record.Rewards; }
    const TypedEntities::Price& Price() const override { return _record.Price; }
    int InnerPrice() const override { return _record.InnerPrice; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsBought() const override { return _isBought; }
    void Buy() override { _isBought.Set(true); }

protected:
    const Balance::Store::StoreData& Record() const { return _record; }
    void ReplaceRecord(Balance::Store::StoreData record) { _record = std::move(record); }

private:
    Balance::Store::StoreData _record;
    Platform::Rx::ReactiveProperty<bool> _isBought;
};

}  // namespace GameLogic::Modules::Store
