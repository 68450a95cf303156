#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Balance/Rewards/RewardData.h"
#include "Balance/Store/StoreData.h"
#include "TypedEntities/Price.h"
#include "TypedEntities/StoreItemId.h"
#include "TypedEntities/TimeStamp.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Store {

// One item of the shop over its store record: what the record says at the time of the call, and
// whether it has been bought. Paying is the caller's business (the purchase pipeline); Buy only marks it.
class IStoreItem {
public:
    virtual ~IStoreItem() = default;

    virtual const std::string& Name() const = 0;
    virtual const TypedEntities::StoreItemId& InternalId() const = 0;
    virtual Balance::Store::StoreItemType ItemType() const = 0;
    virtual const std::vector<Balance::Rewards::RewardData>& Rewards() const = 0;
    virtual const TypedEntities::Price& Price() const = 0;
    virtual int InnerPrice() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsBought() const = 0;
    virtual void Buy() = 0;
};

// An item of the chest, gem and soft-currency categories, and the battle pass.
class IStaticStoreItem : public IStoreItem {};

// A time-skip pack.
class ITimeWrapStoreItem : public IStoreItem {};

// A card-shop deal.
class IResearcherStoreItem : public IStoreItem {
public:
    virtual bool IsMystic() const = 0;
};

// An item sold as a timed offer.
class IOfferStoreItem : public IStoreItem {
public:
    // Seconds left on the offer, as given to the item.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeToNext()
        const = 0;
    // A discount to show with the price; never set.
    virtual std::optional<float> Discount() const = 0;
};

// A free chest of the shop.
class IFreeGachaStoreItem : public IStoreItem {
public:
    // The number of rewards of its record.
    virtual std::optional<int> CanTakeCount() const = 0;
    // Wraps another record from now on.
    virtual void Refresh(Balance::Store::StoreData record) = 0;
};

}  // namespace GameLogic::Modules::Store
