#pragma once

#include "GameLogic/Modules/Generators/Stats/ProductionStats.h"
#include "GameLogic/Modules/Stats/StatsApplier.h"
#include "TypedEntities/ItemId.h"

namespace GameLogic::Modules::Generators::Stats {

// The production statistics of one generator or industry; folds with ProductionStats::Patch.
class ProductionStatsApplier final : public Modules::Stats::StatsApplier<TypedEntities::ItemId, ProductionStats> {
public:
    ProductionStatsApplier(TypedEntities::ItemId source, ProductionStats baseStats);

    using StatsApplier::PatchStats;

protected:
    ProductionStats PatchStats(const ProductionStats& stats, const ProductionStats& patch) override;
};

}  // namespace GameLogic::Modules::Generators::Stats
