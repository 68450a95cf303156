/*
 * Turns all trades into one payout multiplier for the primary generator. The constructor makes a
 * Trader per balance row and listens to that row's published multiplier and level; a change in
 * either runs RecalculateGeneratorPayout, which sums the trades anew and patches the generator.
 * Balance rows and traders stay in the same order, and the sum relies on it.
 */
#include "GameLogic/Modules/Trade/TradeModule.h"

#include <utility>

#include "GameLogic/Modules/Trade/Trader.h"
#include "Utils/TableOrEmpty.h"
#include "errors/Error.h"
#include "rx/Operators.h"

namespace GameLogic::Modules::Trade {

using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

TradeModule::TradeModule(const Balance::MiscData& miscData,
                         std::shared_ptr<const std::vector<Balance::TradesData>> tradeData,
                         std::shared_ptr<Resource::IResourceModule> resources,
                         std::shared_ptr<PlayerState::Trades::TradesStorage> tradesStorage,
                         std::shared_ptr<ProductionProcessor> statsProcessor, std::shared_ptr<TradeProcessor> tradeStats)
    : _resourceId(miscData.PrimaryResourceId),
      _generatorId(miscData.PrimaryGeneratorId),
      _statsProcessor(std::move(statsProcessor)),
      _tradeData(Utils::SharedTableOrEmpty(std::move(tradeData))),
      _tradesStorage(std::move(tradesStorage)),
      _tradeStats(std::move(tradeStats)) {
    if (!_tradeData->empty() && !_tradesStorage)
        throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'tradesStorage')");
    for (const Balance::TradesData& data : *_tradeData) {
        if (FindTrader(data.Resource))
            throw Platform::ArgumentError("An item with the same key has already been added. Key: " +
                                          data.Resource.ToString());
        const auto& published = _tradeStats->GetStats(data.Resource);
        auto trader = std::make_shared<Trader>(data, data.Resource, resources, _tradesStorage, published);
        _trades.emplace_back(data.Resource, trader);
        // Skip drops the current value that a subscription delivers at once, so the half-filled
        // list is not summed for every row; the single call after the loop covers the starting
        // values.
        _disposableList += Platform::Rx::Skip(published, 1).Subscribe(
            [this](const TradeStats&) { RecalculateGeneratorPayout(); });
        _disposableList +=
            Platform::Rx::Skip(trader->TradeLevel(), 1).Subscribe([this](const int&) { RecalculateGeneratorPayout(); });
    }
    RecalculateGeneratorPayout();
}

TradeModule::~TradeModule() { _disposableList.Dispose(); }

void TradeModule::Reset() {
    for (const auto& [id, trader] : _trades) trader->Reset();
}

// The module stops listening before the traders dispose their level properties. The cast holds
// because the constructor puts nothing but Trader objects into _trades.
void TradeModule::Dispose() {
    _disposableList.Dispose();
    for (const auto& [id, trader] : _trades) std::static_pointer_cast<Trader>(trader)->Dispose();
}

void TradeModule::RecalculateGeneratorPayout() {
    BigDouble total = BigDouble::Zero;
    // Row i belongs to trader i. With multipliers 1, adds 2 and 5 and levels 0 and 3, the total is
    // 2 * 1 + 5 * 4 = 22; without trades it is 0.
    for (std::size_t i = 0; i < _trades.size(); ++i) {
        const Balance::TradesData& data = (*_tradeData)[i];
        const BigDouble multiplier = _tradeStats->GetStats(data.Resource).Value().PayoutMultiplier;
        const int level = _trades[i].second->TradeLevel().Value();
        // The level becomes a double before 1 is added, so the largest int cannot overflow.
        total = total + multiplier * data.PrimaryCurrencyAdd * BigDouble(static_cast<double>(level) + 1.0);
    }
    Generators::Stats::ProductionStats patch;
    patch.PayoutMultiplier = total;
    _statsProcessor->PatchStats(_generatorId, ItemId::TradeAmount(), patch);
}

}  // namespace GameLogic::Modules::Trade
