/*
 * Runs one trade: the level drives the price, the maximum flag and the saved level, while the
 * amount held drives progress and whether a purchase is possible. Trade spends the item and raises
 * the level, and the level's subscriptions do the rest.
 */
#include "GameLogic/Modules/Trade/Trader.h"

#include <utility>

#include "PlayerState/MissingRecord.h"

namespace GameLogic::Modules::Trade {

Trader::Trader(Balance::TradesData balance, TypedEntities::ItemId targetResource,
               std::shared_ptr<Resource::IResourceModule> resources,
               std::shared_ptr<PlayerState::Trades::TradesStorage> tradesStorage,
               const Platform::Rx::IReadOnlyReactiveProperty<TradeStats>& stats)
    : _resources(std::move(resources)), _balance(std::move(balance)), _targetResource(std::move(targetResource)) {
    const auto saved = tradesStorage->find(_targetResource);
    if (saved == tradesStorage->end()) PlayerState::ThrowMissingRecord("Trades", _targetResource, "trade");
    _tradeLevel.Set(saved->second);

    // This subscription must come before the resource one: it runs at once and sets the price by
    // which ProgressFor divides.
    _disposableList += _tradeLevel.Subscribe([this](const int& level) { UpdatePrice(level); });
    _disposableList += _tradeLevel.Subscribe(
        [storage = std::move(tradesStorage), id = _targetResource](const int& level) { (*storage)[id] = level; });
    _disposableList += _resources->GetResource(_targetResource).Subscribe([this](const BigDouble& amount) {
        _tradeProgress.Set(ProgressFor(amount));
        _canTrade.Set(amount >= _nextPrice.Value());
    });
    _disposableList += stats.Subscribe([this](const TradeStats& published) {
        // A switched-off trade (multiplier 0) still shows its own payout.
        const BigDouble multiplier =
            published.PayoutMultiplier > BigDouble::Zero ? published.PayoutMultiplier : BigDouble::One;
        _performance.Set(multiplier * _balance.PrimaryCurrencyAdd);
    });
}

// _targetResource is destroyed before _disposableList, so the callbacks that read it have to be
// cut off here, while all members still exist.
Trader::~Trader() { _disposableList.Dispose(); }

float Trader::ProgressFor(const BigDouble& amount) const {
    return static_cast<float>((amount / _nextPrice.Value()).ToDouble());
}

// With CostMultiplier 10 and CostExponent 2, level 3 costs 10 * 2^3 = 80. A saved level above
// MaxLevel counts as maximal too.
void Trader::UpdatePrice(int level) {
    _nextPrice.Set(_balance.CostMultiplier * BigDouble::Pow(_balance.CostExponent, level));
    _isMaximal.Set(level >= _balance.MaxLevel);
    _tradeProgress.Set(ProgressFor(_resources->GetFlatAmount(_targetResource)));
}

// With those costs, 35 held at level 0 pays 10 and 20, then fails at 40: two levels bought, 5
// left.
void Trader::Trade() {
    if (_isMaximal.Value() || !_canTrade.Value()) return;
    while (!_isMaximal.Value()) {
        if (!_resources->TrySpend(_targetResource, _nextPrice.Value())) break;
        _tradeLevel.Set(_tradeLevel.Value() + 1);
        // Spending compared the amount with the old price; the level change has since raised it,
        // so the comparison is made again.
        _canTrade.Set(_resources->GetFlatAmount(_targetResource) >= _nextPrice.Value());
    }
}

void Trader::Reset() { _tradeLevel.Set(0); }

void Trader::Dispose() {
    _disposableList.Dispose();
    _tradeLevel.Dispose();
    _isMaximal.Dispose();
    _nextPrice.Dispose();
}

}  // namespace GameLogic::Modules::Trade
