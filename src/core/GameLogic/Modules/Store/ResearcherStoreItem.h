#pragma once

#include <memory>

#include "Balance/Store/StoreData.h"
#include "GameLogic/Modules/Store/IStoreItem.h"
#include "rx/ReactiveProperty.h"

namespace GameLogic::Modules::Store {

// A card-shop deal over its record in the saved deal list: bought as the record says, and Buy
// marks the record too, so the deal stays bought after a restart.
class ResearcherStoreItem final : public IResearcherStoreItem {
public:
    // An empty record is an ArgumentNullError.
    explicit ResearcherStoreItem(std::shared_ptr<Balance::Store::StoreData> record);

    const std::string& Name() const override { return _record->Name; }
    const TypedEntities::StoreItemId& InternalId() const override { return _record->InternalId; }
    Balance::Store::StoreItemType ItemType() const override { return _record->ItemClass; }
    const std::vector<Balance::Rewards::RewardData>& Rewards() const override { return _record->Rewards; }
    const TypedEntities::Price& Price() const override { return _record->Price; }
    int InnerPrice() const override { return _record->InnerPrice; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsBought() const override { return _isBought; }
    void Buy() override;
    bool IsMystic() const override { return false; }

private:
    std::shared_ptr<Balance::Store::StoreData> _record;
    Platform::Rx::ReactiveProperty<bool> _isBought;
};

}  // namespace GameLogic::Modules::Store
