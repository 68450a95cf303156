#pragma once

// The item data of the shop's sections (see IStoreItemData.h). What they read of a store item is
// read from it at each call; names are made anew at each call.
//   ResearcherStoreItemData: a deal with its researcher's card.
//   StaticStoreItemData: a chest, gem or soft-currency pack.
//   TimeWrapStoreItemData: a time-skip pack with the held count of its time skip and its use.
//   FreeGachaStoreItemData: the free chest over the generator; bought while no chest can be taken.

#include <functional>
#include <memory>

#include "GameLogic/Modules/Store/IFreeGachaGenerator.h"
#include "UI/Screens/Shop/IStoreItemData.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::Shop {

// The parts every item data over a store item shares.
template <typename Interface, typename TItem>
class StoreItemDataBase : public Interface {
public:
    std::shared_ptr<Text::ILocale> Name() const override;
    // A new text of "store.<id>.desc" at each call, owned by the caller.
    std::shared_ptr<Text::ILocale> Description() const;
    const TypedEntities::StoreItemId& InternalId() const override { return _item->InternalId(); }
    Balance::Store::StoreItemType ItemType() const { return _item->ItemType(); }
    const std::vector<Balance::Rewards::RewardData>& Rewards() const override { return _item->Rewards(); }
    const TypedEntities::Price& Price() const override { return _item->Price(); }
    int Value() const { return _item->InnerPrice(); }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsBought() const override { return _item->IsBought(); }
    Views::Elements::PurchaseBtnData& PurchaseBtnData() const override { return *_purchaseBtnData; }
    const std::shared_ptr<TItem>& Item() const override { return _item; }

protected:
    StoreItemDataBase(std::shared_ptr<TItem> item, std::shared_ptr<Views::Elements::PurchaseBtnData> purchaseBtnData);

    std::shared_ptr<TItem> _item;
    std::shared_ptr<Views::Elements::PurchaseBtnData> _purchaseBtnData;
};

class ResearcherStoreItemData final
    : public StoreItemDataBase<IResearcherStoreItemData, GameLogic::Modules::Store::IResearcherStoreItem> {
public:
    ResearcherStoreItemData(std::shared_ptr<GameLogic::Modules::Store::IResearcherStoreItem> item,
                            std::shared_ptr<Models::Managers::IManagerCardData> cardData,
                            std::shared_ptr<Views::Elements::PurchaseBtnData> purchaseBtnData);

    const std::shared_ptr<Models::Managers::IManagerCardData>& CardData() const override { return _cardData; }

private:
    std::shared_ptr<Models::Managers::IManagerCardData> _cardData;
};

class StaticStoreItemData final : public StoreItemDataBase<IStaticStoreItemData, GameLogic::Modules::Store::IStaticStoreItem> {
public:
    StaticStoreItemData(std::shared_ptr<GameLogic::Modules::Store::IStaticStoreItem> item,
                        std::shared_ptr<Views::Elements::PurchaseBtnData> purchaseBtnData, const TimerProperty* timer = nullptr);

    const TimerProperty* Timer() const override { return _timer; }

private:
    const TimerProperty* _timer;
};

class TimeWrapStoreItemData final
    : public StoreItemDataBase<ITimeWrapStoreItemData, GameLogic::Modules::Store::ITimeWrapStoreItem> {
public:
    // `storedAmount` must outlive the data (the time-skip module's own count).
    TimeWrapStoreItemData(std::shared_ptr<GameLogic::Modules::Store::ITimeWrapStoreItem> item,
                          const Platform::Rx::IReadOnlyReactiveProperty<std::int32_t>& storedAmount, std::function<void()> onUse,
                          const TimerProperty* timer = nullptr);

    const TypedEntities::StoreItemId& Id() const override { return _id; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::int32_t>& StoredAmount() const override { return *_storedAmount; }
    const TimerProperty* Timer() const override { return _timer; }
    void Use() override;
    // The price button, made after the data because its action names the data.
    void SetPurchaseBtnData(std::shared_ptr<Views::Elements::PurchaseBtnData> data) { _purchaseBtnData = std::move(data); }

private:
    TypedEntities::StoreItemId _id;
    const Platform::Rx::IReadOnlyReactiveProperty<std::int32_t>* _storedAmount;
    std::function<void()> _onUse;
    const TimerProperty* _timer;
};

class FreeGachaStoreItemData final : public IFreeGachaStoreItemData {
public:
    // The generator must outlive the data.
    FreeGachaStoreItemData(const GameLogic::Modules::Store::IFreeGachaGenerator& generator,
                           std::shared_ptr<Views::Elements::PurchaseBtnData> purchaseBtnData);
    ~FreeGachaStoreItemData() override { Dispose(); }

    // The free chest has no store item: no name, id, rewards or price.
    std::shared_ptr<Text::ILocale> Name() const override { return nullptr; }
    const TypedEntities::StoreItemId& InternalId() const override { return _id; }
    const std::vector<Balance::Rewards::RewardData>& Rewards() const override { return _rewards; }
    const TypedEntities::Price& Price() const override { return _price; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsBought() const override { return _isBought; }
    Views::Elements::PurchaseBtnData& PurchaseBtnData() const override { return *_purchaseBtnData; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& Count() const override { return *_count; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::ItemId>& ItemId() const override { return *_itemId; }
    const TimerProperty& Timer() const override { return *_timer; }
    void Dispose() override { _subscription.Dispose(); }

private:
    std::shared_ptr<Views::Elements::PurchaseBtnData> _purchaseBtnData;
    const TimerProperty* _timer;
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::ItemId>* _itemId;
    const Platform::Rx::IReadOnlyReactiveProperty<int>* _count;
    Platform::Rx::ReactiveProperty<bool> _isBought{false};
    Platform::Rx::Subscription _subscription;
    TypedEntities::StoreItemId _id;
    std::vector<Balance::Rewards::RewardData> _rewards;
    TypedEntities::Price _price;
};

}  // namespace UI::Screens::Shop
