/*
 * Turns store categories and the free-chest generator into the item lists the shop shows. Each
 * constructor checks its services, fills its list and then subscribes to later changes, so one
 * path builds both early and late items. A tap runs from a button's lambda into the purchase
 * action given at construction; nothing here charges a price. Subscriptions capture the section
 * itself and must end before it does, which Dispose sees to.
 */
#include "UI/Screens/Shop/StoreCategoryData.h"

#include <algorithm>
#include <string>

#include "GameLogic/Modules/Store/ShopResearcherCategory.h"
#include "GameLogic/Modules/Store/ShopStaticCategory.h"
#include "GameLogic/Modules/Store/ShopTimeWrapCategory.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Screens::Shop {

using GameLogic::Modules::Store::IResearcherStoreItem;
using GameLogic::Modules::Store::IStaticStoreItem;
using GameLogic::Modules::Store::IStoreItem;
using GameLogic::Modules::Store::ITimeWrapStoreItem;
using Platform::Rx::CollectionAddEvent;
using Platform::Rx::CollectionRemoveEvent;
using Views::Elements::PurchaseBtnData;

namespace {

// The views show an item by its first reward: an item without one cannot be shown.
// How the log names an item: its id, or what a card deal (made without one) offers.
std::string Describe(const IStoreItem& item) {
    if (!item.InternalId().ToString().empty()) return "The store item '" + item.InternalId().ToString() + "'";
    return "A card deal";
}

// Must pass before Rewards().front() is read, since front() needs a non-empty list. An item that
// fails is logged and skipped, and the rest of the section still fills.
bool HasRewards(const IStoreItem& item) {
    if (!item.Rewards().empty()) return true;
    Platform::EngineLog::Error(Describe(item) + " has no rewards; the shop leaves it out");
    return false;
}

// A button whose tap buys `item` through `action` (nothing without one).
std::shared_ptr<PurchaseBtnData> ItemButton(const std::shared_ptr<IStoreItem>& item, const ItemPurchaseAction& action,
                                            std::function<void()> onSuccess = {}) {
    // The lambda holds the item by shared pointer, so a button still on screen can buy an item its
    // category has already dropped. The price passed at the tap is ignored, because the action
    // receives the whole item.
    return std::make_shared<PurchaseBtnData>(item->Price(), [item, action, onSuccess](const TypedEntities::Price&) {
        if (action) action(item, onSuccess);
    });
}

}  // namespace

ResearchersStoreCategoryData::ResearchersStoreCategoryData(
    const GameLogic::Modules::Store::IStoreModule& storeModule, std::shared_ptr<Models::Managers::ICardDataFactory> cardDataFactory,
    std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchersModule, ManagerInfoAction onManagerInfo,
    ItemPurchaseAction onPurchase)
    : _category(Platform::NotNull(storeModule.ShopResearcherCategory(), "ShopResearcherCategory")),
      _cardDataFactory(Platform::NotNull(std::move(cardDataFactory), "cardDataFactory")),
      _researchersModule(Platform::NotNull(std::move(researchersModule), "researchersModule")),
      _onManagerInfo(std::move(onManagerInfo)),
      _onPurchase(std::move(onPurchase)) {
    // Existing deals are added before subscribing, as the add event reports only later ones.
    const auto& content = _category->Content();
    for (std::size_t i = 0; i < content.Count(); ++i) AddContent(content.At(i));
    _disposableList += content.ObserveAdd().Subscribe(
        [this](const CollectionAddEvent<std::shared_ptr<IResearcherStoreItem>>& e) { AddContent(e.Value); });
    _disposableList += content.ObserveRemove().Subscribe(
        [this](const CollectionRemoveEvent<std::shared_ptr<IResearcherStoreItem>>& e) { RemoveContent(e.Value); });
}

// Points into the category, so it stays valid only while this section, which shares ownership of
// the category, is alive.
const TimerProperty* ResearchersStoreCategoryData::Timer() const { return &_category->NextTime(); }

void ResearchersStoreCategoryData::Dispose() {
    StoreCategoryData::Dispose();
    // The card subscriptions live outside _disposableList, so the base Dispose does not reach
    // them. Clearing an empty list does nothing, so the destructor may run this again after an
    // explicit Dispose.
    _cardClicks.clear();
}

void ResearchersStoreCategoryData::AddContent(const std::shared_ptr<IResearcherStoreItem>& deal) {
    if (!deal || !HasRewards(*deal)) return;
    std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcher;
    // A deal's first reward id doubles as the id of the researcher it offers.
    const TypedEntities::ItemId researcherId(deal->Rewards().front().RewardId);
    if (!_researchersModule->TryGetResearcher(researcherId, researcher) || !researcher) {
        Platform::EngineLog::Error(Describe(*deal) + " offers the researcher '" + researcherId.ToString() +
                                   "' the world lacks; the shop leaves it out");
        return;
    }
    std::weak_ptr<IResearcherStoreItem> weakDeal = deal;
    // Runs only when the purchase action reports success. The weak pointer means this callback
    // does not itself keep the deal alive, and it does nothing once the deal is gone.
    auto button = ItemButton(deal, _onPurchase, [weakDeal] {
        if (auto bought = weakDeal.lock()) bought->Buy();
    });
    std::shared_ptr<Models::Managers::IManagerCardData> card = _cardDataFactory->Create(researcher);
    // The deal's address serves only as a key for RemoveContent to compare and is never
    // dereferenced. An entry is stored even without a card or an info action, with its
    // subscription left empty.
    CardClick click{deal.get(), {}};
    if (card && _onManagerInfo)
        click.Subscription = card->OnClicked().Subscribe(
            [action = _onManagerInfo, researcher](const GameLogic::Modules::Researchers::IResearcher&) { action(researcher); });
    _cardClicks.push_back(std::move(click));
    _items.Add(std::make_shared<ResearcherStoreItemData>(deal, std::move(card), std::move(button)));
}

void ResearchersStoreCategoryData::RemoveContent(const std::shared_ptr<IResearcherStoreItem>& deal) {
    // Searches by deal instead of using the event's index, because skipped deals shift positions.
    // With deals A, B, C and B left out, C is at 2 in the category but at 1 here. A deal that was
    // never shown matches nothing, and the call changes nothing.
    for (std::size_t i = 0; i < _items.Count(); ++i) {
        if (_items.At(i)->Item() != deal) continue;
        _items.RemoveAt(i);
        break;
    }
    const auto click = std::find_if(_cardClicks.begin(), _cardClicks.end(), [&](const CardClick& c) { return c.Deal == deal.get(); });
    if (click != _cardClicks.end()) _cardClicks.erase(click);
}

FreeGachaStoreCategoryData::FreeGachaStoreCategoryData(std::shared_ptr<GameLogic::Modules::Store::IFreeGachaGenerator> generator,
                                                       FreeGachaPurchaseAction onPurchase)
    : _generator(Platform::NotNull(std::move(generator), "generator")), _onPurchase(std::move(onPurchase)) {
    // The handler builds the item, so the list has its one entry only once a price has been
    // delivered.
    _disposableList += _generator->Price().Subscribe([this](const TypedEntities::Price& price) { OnPrice(price); });
}

void FreeGachaStoreCategoryData::OnPrice(const TypedEntities::Price& price) {
    std::weak_ptr<GameLogic::Modules::Store::IFreeGachaGenerator> generator = _generator;
    // The button copies the action and holds the generator weakly, so it needs nothing from this
    // section. The chest is read at the tap, not when the button is made; a tap after the
    // generator is gone does nothing.
    auto button = std::make_shared<PurchaseBtnData>(price, [action = _onPurchase, generator](const TypedEntities::Price& paid) {
        auto source = generator.lock();
        if (action && source) action(paid, source->Current().Value());
    });
    auto item = std::make_shared<FreeGachaStoreItemData>(*_generator, std::move(button));
    // The first price adds the item. A second price finds a count of 1, disposes the old item and
    // puts the new one at index 0, so the count stays 1.
    if (_items.Count() == 0) {
        _items.Add(std::move(item));
        return;
    }
    _items.At(0)->Dispose();
    _items.Set(0, std::move(item));
}

StaticStoreCategoryData::StaticStoreCategoryData(std::shared_ptr<GameLogic::Modules::Store::ShopStaticCategory> category,
                                                 ItemPurchaseAction onPurchase)
    : _category(Platform::NotNull(std::move(category), "category")), _onPurchase(std::move(onPurchase)) {
    const auto& content = _category->Content();
    for (std::size_t i = 0; i < content.Count(); ++i) AddContent(content.At(i));
    _disposableList += content.ObserveAdd().Subscribe(
        [this](const CollectionAddEvent<std::shared_ptr<IStaticStoreItem>>& e) { AddContent(e.Value); });
}

void StaticStoreCategoryData::AddContent(const std::shared_ptr<IStaticStoreItem>& item) {
    if (!item || !HasRewards(*item)) return;
    _items.Add(std::make_shared<StaticStoreItemData>(item, ItemButton(item, _onPurchase)));
}

TimeWrapStoreCategoryData::TimeWrapStoreCategoryData(std::shared_ptr<GameLogic::Modules::Store::ShopTimeWrapCategory> category,
                                                     std::shared_ptr<GameLogic::Modules::ITimeSkipModule> timeSkipModule,
                                                     TimeWrapPurchaseAction onPurchase)
    : _category(Platform::NotNull(std::move(category), "category")),
      _timeSkipModule(Platform::NotNull(std::move(timeSkipModule), "timeSkipModule")),
      _onPurchase(std::move(onPurchase)) {
    const auto& content = _category->Content();
    for (std::size_t i = 0; i < content.Count(); ++i) AddContent(content.At(i));
    _disposableList += content.ObserveAdd().Subscribe(
        [this](const CollectionAddEvent<std::shared_ptr<ITimeWrapStoreItem>>& e) { AddContent(e.Value); });
}

void TimeWrapStoreCategoryData::AddContent(const std::shared_ptr<ITimeWrapStoreItem>& item) {
    if (!item || !HasRewards(*item)) return;
    const TypedEntities::TimeSkipId skipId(item->Rewards().front().RewardId);
    const Platform::Rx::IReadOnlyReactiveProperty<std::int32_t>* stored = nullptr;
    // GetSkipAmount reports an unknown time skip by throwing. Catching it here drops just this
    // pack; otherwise the error would leave the constructor and the whole section would be lost. A
    // pointer holds the result because a reference could not be bound inside the try and used
    // after it.
    try {
        stored = &_timeSkipModule->GetSkipAmount(skipId);
    } catch (const Platform::Error& error) {
        Platform::EngineLog::Error("The time-skip pack '" + item->InternalId().ToString() + "' cannot be shown: " + error.what() +
                                   "; the shop leaves it out");
        return;
    }
    std::weak_ptr<GameLogic::Modules::ITimeSkipModule> module = _timeSkipModule;
    auto data = std::make_shared<TimeWrapStoreItemData>(item, *stored, [module, skipId] {
        if (auto skips = module.lock()) (void)skips->TryUseTimeSkip(skipId);
    });
    // The button is attached after the data exists because its tap passes that data on. The data
    // owns the button, so a shared pointer captured here would form a cycle and neither would be
    // freed.
    std::weak_ptr<ITimeWrapStoreItemData> weakData = data;
    data->SetPurchaseBtnData(std::make_shared<PurchaseBtnData>(item->Price(), [action = _onPurchase, weakData](const TypedEntities::Price&) {
        auto self = weakData.lock();
        // The empty callback means this section adds no step of its own after a successful
        // purchase.
        if (action && self) action(self, {});
    }));
    _items.Add(std::move(data));
}

}  // namespace UI::Screens::Shop
