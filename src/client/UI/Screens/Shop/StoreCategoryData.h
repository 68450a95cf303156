#pragma once

// The data of the shop's sections, each a live list of item data over one store category (or the
// free-chest generator). Their price buttons call the purchase action the shop model gives.
//   ResearchersStoreCategoryData: the card-shop deals, following additions and removals; a tap on
//     a deal's card calls onManagerInfo with its researcher; the countdown to the next deals.
//   FreeGachaStoreCategoryData: exactly one item, made anew (replace at index 0) for each price of
//     the generator; its button passes the price and the chest current at the tap.
//   StaticStoreCategoryData: chests, gem or soft-currency packs; additions only.
//   TimeWrapStoreCategoryData: time-skip packs with their held counts; additions only.
// An item without rewards (the views show its first reward), a deal whose researcher the world
// lacks and a time-skip pack whose time skip the world lacks are left out with an engine-log error.

#include <functional>
#include <memory>
#include <vector>

#include "GameLogic/Modules/ITimeSkipModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Store/IFreeGachaGenerator.h"
#include "GameLogic/Modules/Store/IShopCategory.h"
#include "GameLogic/Modules/Store/IStoreModule.h"
#include "GameLogic/Modules/Store/ShopResearcherCategory.h"
#include "GameLogic/Modules/Store/ShopStaticCategory.h"
#include "GameLogic/Modules/Store/ShopTimeWrapCategory.h"
#include "UI/Models/Managers/ICardDataFactory.h"
#include "UI/Screens/Shop/StoreItemData.h"
#include "rx/ReactiveCollection.h"
#include "rx/Subscription.h"

namespace UI::Screens::Shop {

// A purchase of a store item; the callback (may be empty) runs after a successful one.
using ItemPurchaseAction =
    std::function<void(const std::shared_ptr<GameLogic::Modules::Store::IStoreItem>&, std::function<void()> onSuccess)>;
using FreeGachaPurchaseAction = std::function<void(const TypedEntities::Price&, const TypedEntities::ItemId&)>;
using TimeWrapPurchaseAction = std::function<void(const std::shared_ptr<ITimeWrapStoreItemData>&, std::function<void()> onSuccess)>;
using ManagerInfoAction = std::function<void(const std::shared_ptr<GameLogic::Modules::Researchers::IResearcher>&)>;

template <typename T>
class StoreCategoryData : public IStoreCategoryData<T>, public Platform::Rx::IDisposable {
public:
    const typename IStoreCategoryData<T>::ItemList& Items() const override { return _items; }
    const TimerProperty* Timer() const override { return nullptr; }
    void Dispose() override { _disposableList.Dispose(); }

protected:
    Platform::Rx::ReactiveCollection<std::shared_ptr<T>> _items;
    Platform::Rx::DisposableList _disposableList;
};

class ResearchersStoreCategoryData final : public StoreCategoryData<IResearcherStoreItemData> {
public:
    ResearchersStoreCategoryData(const GameLogic::Modules::Store::IStoreModule& storeModule,
                                 std::shared_ptr<Models::Managers::ICardDataFactory> cardDataFactory,
                                 std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchersModule,
                                 ManagerInfoAction onManagerInfo, ItemPurchaseAction onPurchase);
    ~ResearchersStoreCategoryData() override { Dispose(); }

    const TimerProperty* Timer() const override;
    void Dispose() override;

private:
    struct CardClick {
        const GameLogic::Modules::Store::IResearcherStoreItem* Deal;
        Platform::Rx::Subscription Subscription;
    };

    void AddContent(const std::shared_ptr<GameLogic::Modules::Store::IResearcherStoreItem>& deal);
    void RemoveContent(const std::shared_ptr<GameLogic::Modules::Store::IResearcherStoreItem>& deal);

    std::shared_ptr<GameLogic::Modules::Store::ShopResearcherCategory> _category;
    std::shared_ptr<Models::Managers::ICardDataFactory> _cardDataFactory;
    std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> _researchersModule;
    ManagerInfoAction _onManagerInfo;
    ItemPurchaseAction _onPurchase;
    std::vector<CardClick> _cardClicks;
};

class FreeGachaStoreCategoryData final : public StoreCategoryData<IFreeGachaStoreItemData> {
public:
    FreeGachaStoreCategoryData(std::shared_ptr<GameLogic::Modules::Store::IFreeGachaGenerator> generator,
                               FreeGachaPurchaseAction onPurchase);
    ~FreeGachaStoreCategoryData() override { Dispose(); }

private:
    void OnPrice(const TypedEntities::Price& price);

    std::shared_ptr<GameLogic::Modules::Store::IFreeGachaGenerator> _generator;
    FreeGachaPurchaseAction _onPurchase;
};

class StaticStoreCategoryData final : public StoreCategoryData<IStaticStoreItemData> {
public:
    StaticStoreCategoryData(std::shared_ptr<GameLogic::Modules::Store::ShopStaticCategory> category, ItemPurchaseAction onPurchase);
    ~StaticStoreCategoryData() override { Dispose(); }

private:
    void AddContent(const std::shared_ptr<GameLogic::Modules::Store::IStaticStoreItem>& item);

    std::shared_ptr<GameLogic::Modules::Store::ShopStaticCategory> _category;
    ItemPurchaseAction _onPurchase;
};

class TimeWrapStoreCategoryData final : public StoreCategoryData<ITimeWrapStoreItemData> {
public:
    TimeWrapStoreCategoryData(std::shared_ptr<GameLogic::Modules::Store::ShopTimeWrapCategory> category,
                              std::shared_ptr<GameLogic::Modules::ITimeSkipModule> timeSkipModule,
                              TimeWrapPurchaseAction onPurchase);
    ~TimeWrapStoreCategoryData() override { Dispose(); }

private:
    void AddContent(const std::shared_ptr<GameLogic::Modules::Store::ITimeWrapStoreItem>& item);

    std::shared_ptr<GameLogic::Modules::Store::ShopTimeWrapCategory> _category;
    std::shared_ptr<GameLogic::Modules::ITimeSkipModule> _timeSkipModule;
    TimeWrapPurchaseAction _onPurchase;
};

}  // namespace UI::Screens::Shop
