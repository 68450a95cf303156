#pragma once

// PriceItemData: one cost item of a generator as a price row shows it: the item, the price of one
// unit in it (following the generator's cost entry) and whether the player holds that much
// (following both the price and the held amount). The cost entry and the resource module must
// outlive it; Dispose (also in the destructor) drops both subscriptions.

#include <memory>

#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "TypedEntities/ItemQuantity.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::ProductionScreen {

class PriceItemData final : public Platform::Rx::IDisposable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    // Throws ArgumentNullError for an empty resource module.
    PriceItemData(const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& itemQuantity,
                  std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resourceModule);
    PriceItemData(const PriceItemData&) = delete;
    PriceItemData& operator=(const PriceItemData&) = delete;
    ~PriceItemData() override { Dispose(); }

    const TypedEntities::ItemId& Item() const { return _item; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Amount() const { return _amount; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsEnough() const { return _isEnough; }

    void Dispose() override { _disposableList.Dispose(); }

private:
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> _resourceModule;
    TypedEntities::ItemId _item;
    Balance::ItemQuantity _lastPrice;
    Platform::Rx::ReactiveProperty<BigDouble> _amount{BigDouble(0.0)};
    Platform::Rx::ReactiveProperty<bool> _isEnough{false};
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
