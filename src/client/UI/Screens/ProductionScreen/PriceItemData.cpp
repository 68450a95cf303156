/*
 * Turns a cost entry and the player's holdings into an amount and an enough flag, updated when
 * either changes.
 */
#include "UI/Screens/ProductionScreen/PriceItemData.h"

#include "errors/NotNull.h"

namespace UI::Screens::ProductionScreen {

PriceItemData::PriceItemData(const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& itemQuantity,
                             std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resourceModule)
    : _resourceModule(Platform::NotNull(std::move(resourceModule), "resourceModule")),
      _item(itemQuantity.Value().Resource()) {
    _disposableList += itemQuantity.Subscribe([this](const Balance::ItemQuantity& price) {
        _lastPrice = price;
        _amount.Set(price.Qty());
        _isEnough.Set(_resourceModule->CanSpend(price));
    });
    // Subscribed after the price, whose handler fills _lastPrice, because this handler compares
    // the held amount with it. _item is read once at construction, so a later price leaves this
    // subscription on the same resource.
    _disposableList += _resourceModule->GetResource(_item).Subscribe(
        [this](const BigDouble& held) { _isEnough.Set(held >= _lastPrice.Qty()); });
}

}  // namespace UI::Screens::ProductionScreen
