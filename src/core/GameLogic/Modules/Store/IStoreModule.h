#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Balance/Store/StoreData.h"
#include "GameLogic/Modules/Store/IShopCategory.h"
#include "GameLogic/Modules/Store/IStoreItem.h"
#include "TypedEntities/StoreItemId.h"

namespace GameLogic::Modules::Store {

class ShopResearcherCategory;
class ShopStaticCategory;
class ShopTimeWrapCategory;

// The shop's catalogue and what a bought item gives. Paying is the caller's: pay the item's Price
// through the purchase module and, when that succeeds, ApplyReward (for a card-shop deal also Buy).
class IStoreModule {
public:
    virtual ~IStoreModule() = default;

    // The gem packs (VirtualCurrencyHard).
    virtual const std::shared_ptr<ShopStaticCategory>& StaticCrystalCategory() const = 0;
    // The soft-currency packs (VirtualCurrencySoft).
    virtual const std::shared_ptr<ShopStaticCategory>& StaticManaCategory() const = 0;
    // The time-skip packs (Experiment).
    virtual const std::shared_ptr<Store::ShopTimeWrapCategory>& ShopTimeWrapCategory() const = 0;
    // The chests (Gacha).
    virtual const std::shared_ptr<ShopStaticCategory>& StaticGachaCategory() const = 0;
    // The card-shop deals.
    virtual const std::shared_ptr<Store::ShopResearcherCategory>& ShopResearcherCategory() const = 0;
    // Always empty: live offers come from the offer module.
    virtual std::shared_ptr<IShopOfferCategory> ShopOfferCategory() const = 0;
    // The item of the first record of type BattlePass; absent when the balance has none.
    virtual const std::optional<std::shared_ptr<IStoreItem>>& BattlePassItem() const = 0;
    // The item of the first record with the id, empty when none has it.
    virtual std::shared_ptr<IStoreItem> GetStoreItem(const TypedEntities::StoreItemId& id) const = 0;
    // The items of every record of the type, in balance order.
    virtual std::vector<std::shared_ptr<IStoreItem>> GetStoresItem(Balance::Store::StoreItemType type) const = 0;
    // Grants the item's rewards (announced), then adds its inner price to the total spent.
    virtual void ApplyReward(const IStoreItem& item) = 0;
    // The same for the store record with the id; an id no record has is a KeyNotFoundError
    // "Bat store item id {id}".
    virtual void ApplyReward(const TypedEntities::StoreItemId& id) = 0;
};

}  // namespace GameLogic::Modules::Store
