#pragma once

// The data of one item of a shop section: the store item it shows, its live name, its price button
// and whether it is bought, plus what each section's view needs of its own kind. A section's data
// (IStoreCategoryData) is a live list of these.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Balance/Rewards/RewardData.h"
#include "GameLogic/Modules/Store/IStoreItem.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/Price.h"
#include "TypedEntities/StoreItemId.h"
#include "TypedEntities/TimeStamp.h"
#include "UI/Models/Managers/IManagerCardData.h"
#include "UI/Text/ILocale.h"
#include "UI/Views/Elements/PurchaseBtnData.h"
#include "rx/IReadOnlyReactiveCollection.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace UI::Screens::Shop {

using TimerProperty = Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>;

class IStoreItemData {
public:
    virtual ~IStoreItemData() = default;

    // A new text of the store item's name ("store.<id>.name") at each call, owned by the caller.
    virtual std::shared_ptr<Text::ILocale> Name() const = 0;
    virtual const TypedEntities::StoreItemId& InternalId() const = 0;
    virtual const std::vector<Balance::Rewards::RewardData>& Rewards() const = 0;
    virtual const TypedEntities::Price& Price() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsBought() const = 0;
    virtual Views::Elements::PurchaseBtnData& PurchaseBtnData() const = 0;
};

// A card-shop deal.
class IResearcherStoreItemData : public IStoreItemData {
public:
    virtual const std::shared_ptr<Models::Managers::IManagerCardData>& CardData() const = 0;
    virtual const std::shared_ptr<GameLogic::Modules::Store::IResearcherStoreItem>& Item() const = 0;
};

// The free chest: how many are ready, which chest it is and the time to the next one.
class IFreeGachaStoreItemData : public IStoreItemData, public Platform::Rx::IDisposable {
public:
    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& Count() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::ItemId>& ItemId() const = 0;
    virtual const TimerProperty& Timer() const = 0;
};

// A chest, gem or soft-currency pack.
class IStaticStoreItemData : public IStoreItemData {
public:
    // Absent in the shop.
    virtual const TimerProperty* Timer() const = 0;
    virtual const std::shared_ptr<GameLogic::Modules::Store::IStaticStoreItem>& Item() const = 0;
};

// A time-skip pack, with the count of that time skip the player holds.
class ITimeWrapStoreItemData : public IStoreItemData {
public:
    virtual const TypedEntities::StoreItemId& Id() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::int32_t>& StoredAmount() const = 0;
    virtual const TimerProperty* Timer() const = 0;
    virtual const std::shared_ptr<GameLogic::Modules::Store::ITimeWrapStoreItem>& Item() const = 0;
    // Uses one held time skip of the pack's kind at once.
    virtual void Use() = 0;
};

// One section's items, live, and its countdown (absent for most sections).
template <typename T>
class IStoreCategoryData {
public:
    using ItemType = T;
    using ItemList = Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<T>>;

    virtual ~IStoreCategoryData() = default;
    virtual const ItemList& Items() const = 0;
    virtual const TimerProperty* Timer() const = 0;
};

using IResearcherStoreCategoryData = IStoreCategoryData<IResearcherStoreItemData>;
using IFreeGachaStoreCategoryData = IStoreCategoryData<IFreeGachaStoreItemData>;
using IStaticStoreCategoryData = IStoreCategoryData<IStaticStoreItemData>;
using ITimeWrapStoreCategoryData = IStoreCategoryData<ITimeWrapStoreItemData>;

}  // namespace UI::Screens::Shop
