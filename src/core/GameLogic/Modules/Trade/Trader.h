#pragma once

#include <memory>

#include "Balance/ProductionData.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Trade/ITrader.h"
#include "GameLogic/Modules/Trade/TradeStats.h"
#include "PlayerState/Trades/TradesStorage.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Trade {

// One trade of the balance. The price of level n is CostMultiplier * CostExponent^n; every level
// is written into the saved levels at once.
class Trader final : public ITrader, public Platform::Rx::IDisposable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    // The saved levels must hold the traded item (KeyNotFoundError otherwise), and so must the
    // resource module. `stats` is the trade's published statistics; it must outlive the trader.
    Trader(Balance::TradesData balance, TypedEntities::ItemId targetResource,
           std::shared_ptr<Resource::IResourceModule> resources,
           std::shared_ptr<PlayerState::Trades::TradesStorage> tradesStorage,
           const Platform::Rx::IReadOnlyReactiveProperty<TradeStats>& stats);
    Trader(const Trader&) = delete;
    Trader& operator=(const Trader&) = delete;
    ~Trader() override;

    const Platform::Rx::IReadOnlyReactiveProperty<int>& TradeLevel() const override { return _tradeLevel; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& NextPrice() const override { return _nextPrice; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Performance() const override { return _performance; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanTrade() const override { return _canTrade; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& TradeProgress() const override { return _tradeProgress; }
    void Trade() override;
    void Reset() override;
    void Dispose() override;

private:
    void UpdatePrice(int level);
    float ProgressFor(const BigDouble& amount) const;

    std::shared_ptr<Resource::IResourceModule> _resources;
    Platform::Rx::ReactiveProperty<int> _tradeLevel{0};
    Platform::Rx::ReactiveProperty<bool> _isMaximal{false};
    Platform::Rx::ReactiveProperty<bool> _canTrade{false};
    Platform::Rx::ReactiveProperty<BigDouble> _nextPrice;
    Platform::Rx::ReactiveProperty<BigDouble> _performance;
    Platform::Rx::ReactiveProperty<float> _tradeProgress{0.0f};
    Balance::TradesData _balance;
    Platform::Rx::DisposableList _disposableList;
    TypedEntities::ItemId _targetResource;
};

}  // namespace GameLogic::Modules::Trade
