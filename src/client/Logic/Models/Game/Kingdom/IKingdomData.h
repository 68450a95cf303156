#pragma once

// IKingdomData / ITradeItemData: what the kingdom tab shows. The tab lists one trade item per
// trade of the world (the traded item, the price of its next level, how far the player is towards
// it and the trade's payout bonus, with a trade button) under the primary generator's payout per
// cycle and a shop shortcut.

#include <memory>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemId.h"
#include "rx/IDisposable.h"
#include "rx/IReadOnlyReactiveCollection.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace Logic::Models::Game::Kingdom {

class ITradeItemData : public Platform::Rx::IDisposable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    template <typename T>
    using ReadOnly = Platform::Rx::IReadOnlyReactiveProperty<T>;

    // The traded item.
    virtual const TypedEntities::ItemId& IndustryItemId() const = 0;
    // The world's primary resource, which the trade pays out.
    virtual const TypedEntities::ItemId& PrimaryResourceId() const = 0;
    // The trade can buy at least one level now.
    virtual const ReadOnly<bool>& CanCollect() const = 0;
    // The trade's payout bonus.
    virtual const ReadOnly<BigDouble>& CurrentBonus() const = 0;
    // The price of the next level, in the traded item.
    virtual const ReadOnly<BigDouble>& Target() const = 0;
    // The traded item held over the price of the next level.
    virtual const ReadOnly<float>& Progress() const = 0;
    // Buys as many levels as the held amount pays for, up to the maximal level.
    virtual void Collect() = 0;
};

class IKingdomData {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using TradeItemList = Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<ITradeItemData>>;

    virtual ~IKingdomData() = default;

    // The primary generator's payout of one cycle (the quantity alone).
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& PrimaryProduction() const = 0;
    virtual const TypedEntities::ItemId& PrimaryItemId() const = 0;
    // One item per trade, in the trade module's order; made once.
    virtual const TradeItemList& TradeItems() const = 0;
    // The shop shortcut.
    virtual void OnShop() = 0;
};

}  // namespace Logic::Models::Game::Kingdom
