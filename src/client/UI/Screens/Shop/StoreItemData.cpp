/*
 * Adapts store items to what the shop's cells read. The constructors mostly keep what they are
 * handed: the item, its price button, and plain pointers to timers and counts owned elsewhere.
 * Texts are looked up by the item's id when asked for, so a getter works as soon as construction
 * ends. The free chest has no item and instead follows a generator through a subscription that
 * lasts until Dispose().
 */
#include "UI/Screens/Shop/StoreItemData.h"

#include "Localization/LocalizationFacade.h"
#include "UI/Screens/Shop/OfferStoreData.h"
#include "errors/NotNull.h"

namespace UI::Screens::Shop {

// The item is checked once here because the getters dereference it untested. The button may be
// null at this point, but must be set before PurchaseBtnData() is called.
template <typename Interface, typename TItem>
StoreItemDataBase<Interface, TItem>::StoreItemDataBase(std::shared_ptr<TItem> item,
                                                     std::shared_ptr<Views::Elements::PurchaseBtnData> purchaseBtnData)
    : _item(Platform::NotNull(std::move(item), "item")), _purchaseBtnData(std::move(purchaseBtnData)) {}

template <typename Interface, typename TItem>
std::shared_ptr<Text::ILocale> StoreItemDataBase<Interface, TItem>::Name() const {
    return Localization::LocalizationFacade::Store().GetStoreItemName(_item->InternalId());
}

template <typename Interface, typename TItem>
std::shared_ptr<Text::ILocale> StoreItemDataBase<Interface, TItem>::Description() const {
    return Localization::LocalizationFacade::Store().GetStoreItemDescription(_item->InternalId());
}

// The template's members are defined in this .cpp, so each pair in use needs its line here; a new
// kind of item without one fails to link.
template class StoreItemDataBase<IResearcherStoreItemData, GameLogic::Modules::Store::IResearcherStoreItem>;
template class StoreItemDataBase<IStaticStoreItemData, GameLogic::Modules::Store::IStaticStoreItem>;
template class StoreItemDataBase<ITimeWrapStoreItemData, GameLogic::Modules::Store::ITimeWrapStoreItem>;
template class StoreItemDataBase<IOfferStoreItemData, GameLogic::Modules::Store::IOfferStoreItem>;

ResearcherStoreItemData::ResearcherStoreItemData(std::shared_ptr<GameLogic::Modules::Store::IResearcherStoreItem> item,
                                                 std::shared_ptr<Models::Managers::IManagerCardData> cardData,
                                                 std::shared_ptr<Views::Elements::PurchaseBtnData> purchaseBtnData)
    : StoreItemDataBase(std::move(item), std::move(purchaseBtnData)), _cardData(std::move(cardData)) {}

StaticStoreItemData::StaticStoreItemData(std::shared_ptr<GameLogic::Modules::Store::IStaticStoreItem> item,
                                         std::shared_ptr<Views::Elements::PurchaseBtnData> purchaseBtnData,
                                         const TimerProperty* timer)
    : StoreItemDataBase(std::move(item), std::move(purchaseBtnData)), _timer(timer) {}

// The base starts with no button, so SetPurchaseBtnData() must run before the button is read.
// `_id` is read through `_item`, since `item` has already been moved into the base.
TimeWrapStoreItemData::TimeWrapStoreItemData(std::shared_ptr<GameLogic::Modules::Store::ITimeWrapStoreItem> item,
                                             const Platform::Rx::IReadOnlyReactiveProperty<std::int32_t>& storedAmount,
                                             std::function<void()> onUse, const TimerProperty* timer)
    : StoreItemDataBase(std::move(item), nullptr),
      _id(_item->InternalId()),
      _storedAmount(&storedAmount),
      _onUse(std::move(onUse)),
      _timer(timer) {}

// An empty callback makes this a no-op.
void TimeWrapStoreItemData::Use() {
    if (_onUse) _onUse();
}

// Keeps addresses of the generator's own properties, so readers see its live values.
FreeGachaStoreItemData::FreeGachaStoreItemData(const GameLogic::Modules::Store::IFreeGachaGenerator& generator,
                                               std::shared_ptr<Views::Elements::PurchaseBtnData> purchaseBtnData)
    : _purchaseBtnData(std::move(purchaseBtnData)),
      _timer(&generator.TimeToNext()),
      _itemId(&generator.Current()),
      _count(&generator.AvailableCount()) {
    // The handler captures `this`, so the destructor must dispose the subscription. A `canTake` of
    // true sets `_isBought` to false.
    _subscription = generator.CanTake().Subscribe([this](bool canTake) { _isBought.Set(!canTake); });
}

}  // namespace UI::Screens::Shop
