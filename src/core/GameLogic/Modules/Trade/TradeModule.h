#pragma once

// The trades of a world. It keeps the primary generator's payout patch (source
// ItemId::TradeAmount) equal to the sum over trades of
//     published payout multiplier * PrimaryCurrencyAdd * (level + 1),
// recomputed on every level change and every change of a trade's published multiplier, so a
// switched-off trade (multiplier 0) adds nothing and the primary resource flows only as far as
// trades have been unlocked.

#include <memory>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/ProductionData.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStats.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Stats/IStatsProcessor.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "GameLogic/Modules/Trade/TradeStats.h"
#include "PlayerState/Trades/TradesStorage.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Trade {

class TradeModule final : public ITradeModule, public Platform::Rx::IDisposable {
public:
    using ProductionProcessor = Stats::IStatsProcessor<TypedEntities::ItemId, Generators::Stats::ProductionStats>;
    using TradeProcessor = Stats::IStatsProcessor<TypedEntities::ItemId, TradeStats>;

    // An absent trade table is empty. Two trades of one item are an ArgumentError; a trade that the
    // saved levels or the trade statistics lack fails as their look-ups do.
    TradeModule(const Balance::MiscData& miscData, std::shared_ptr<const std::vector<Balance::TradesData>> tradeData,
                std::shared_ptr<Resource::IResourceModule> resources,
                std::shared_ptr<PlayerState::Trades::TradesStorage> tradesStorage,
                std::shared_ptr<ProductionProcessor> statsProcessor, std::shared_ptr<TradeProcessor> tradeStats);
    TradeModule(const TradeModule&) = delete;
    TradeModule& operator=(const TradeModule&) = delete;
    ~TradeModule() override;

    const TypedEntities::ItemId& ResourceId() const override { return _resourceId; }
    const TypedEntities::ItemId& GeneratorId() const override { return _generatorId; }
    const TradersList& Trades() const override { return _trades; }
    void Reset() override;
    // Releases the module's subscriptions and the traders'.
    void Dispose() override;

private:
    void RecalculateGeneratorPayout();

    // What the traders and subscriptions use comes first, so that it is destroyed after them.
    TypedEntities::ItemId _resourceId;
    TypedEntities::ItemId _generatorId;
    std::shared_ptr<ProductionProcessor> _statsProcessor;
    std::shared_ptr<const std::vector<Balance::TradesData>> _tradeData;
    std::shared_ptr<PlayerState::Trades::TradesStorage> _tradesStorage;
    std::shared_ptr<TradeProcessor> _tradeStats;
    TradersList _trades;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace GameLogic::Modules::Trade
