#pragma once

// Switches each industry's trade on and off: the trade of an industry's product gets the payout
// multiplier 1 while the industry and the generator that makes the product are both unlocked, and
// 0 otherwise (a patch of the trade statistics whose source is the product itself). An industry
// whose product no generator makes counts as locked; one whose product has no trade changes
// nothing (the processor logs a warning).

#include <memory>

#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Stats/IStatsProcessor.h"
#include "GameLogic/Modules/Trade/TradeStats.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Trade {

class TradeUnlocker final : public Platform::Rx::IDisposable {
public:
    using TradeProcessor = Stats::IStatsProcessor<TypedEntities::ItemId, TradeStats>;

    TradeUnlocker(std::shared_ptr<TradeProcessor> statsProcessor,
                  std::shared_ptr<Industries::IIndustryModule> industryModule,
                  std::shared_ptr<Generators::GeneratorsModule> generators);
    TradeUnlocker(const TradeUnlocker&) = delete;
    TradeUnlocker& operator=(const TradeUnlocker&) = delete;
    ~TradeUnlocker() override;

    // Stops following the industries and generators.
    void Dispose() override;

private:
    void RefreshIndustryTrade(const Industries::IIndustry& industry, const Generators::Generator* generator);

    std::shared_ptr<TradeProcessor> _statsProcessor;
    std::shared_ptr<Industries::IIndustryModule> _industryModule;
    std::shared_ptr<Generators::GeneratorsModule> _generators;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace GameLogic::Modules::Trade
