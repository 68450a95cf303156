#pragma once

#include <memory>
#include <optional>

#include "Balance/Offer/OfferData.h"
#include "GameLogic/Modules/Store/IStoreItem.h"
#include "TypedEntities/TimeStamp.h"
#include "rx/IReadOnlyReactiveCollection.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Store {

// One category of the shop: its items, in the order the screen shows them.
template <typename Item>
class IShopCategory {
public:
    virtual ~IShopCategory() = default;
    virtual const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<Item>>& Content() const = 0;
};

class IStaticCategory : public IShopCategory<IStaticStoreItem> {};

class ITimeWrapCategory : public IShopCategory<ITimeWrapStoreItem> {};

// The card-shop deals.
class IResearcherCategory : public IShopCategory<IResearcherStoreItem> {
public:
    // Seconds left to the next set of deals; absent when none lies ahead.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& NextTime() const = 0;
};

// A category of offers. The store never builds one (live offers come from the offer module), so its
// IStoreModule accessor answers an empty pointer.
class IShopOfferCategory : public IShopCategory<IStoreItem> {
public:
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& Timer() const = 0;
    virtual void AddOffer(const Balance::Offer::Offer& offer) = 0;
    virtual void RemoveOffer(const Balance::Offer::Offer& offer) = 0;
};

// A category of free chests, each taken when its time comes. Declared for the shop; nothing
// implements it yet.
class IGachaCategory : public IShopCategory<IFreeGachaStoreItem> {
public:
    // When the next chest can be taken, and the seconds left until then.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& AvailableTime()
        const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeToNext()
        const = 0;
    virtual void TakeGacha(const std::shared_ptr<IFreeGachaStoreItem>& item) = 0;
};

}  // namespace GameLogic::Modules::Store
