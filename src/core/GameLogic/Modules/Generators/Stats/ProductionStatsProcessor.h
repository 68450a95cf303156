#pragma once

// The production statistics of a world: one applier per industry (base ProductionStats::Default),
// then one per generator (base CreateStats of its row), in balance order. A generator of an
// industry follows the industry's published statistics: each value is patched into the generator
// under the industry's id, synchronously, inside the industry's own PatchStats call.

#include <memory>
#include <vector>

#include "Balance/ProductionData.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStats.h"
#include "GameLogic/Modules/Stats/StatsProcessor.h"
#include "TypedEntities/ItemId.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Generators::Stats {

class ProductionStatsProcessor final : public Modules::Stats::StatsProcessor<TypedEntities::ItemId, ProductionStats>,
                                       public Platform::Rx::IDisposable {
public:
    // Absent tables are empty. A generator row without Crit, or whose IndustryId names no
    // industry, makes construction fail.
    ProductionStatsProcessor(const std::shared_ptr<const std::vector<Balance::IndustryData>>& industries,
                             const std::shared_ptr<const std::vector<Balance::GeneratorData>>& generators);
    ~ProductionStatsProcessor() override;

    // Stops carrying industry statistics into generators.
    void Dispose() override;

private:
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace GameLogic::Modules::Generators::Stats
