/*
 * Registers an applier for each industry and generator, and links them so that industry statistics
 * flow into the generators. Industries come first because a generator with an IndustryId looks up
 * that industry's statistics as soon as it is added.
 */
#include "GameLogic/Modules/Generators/Stats/ProductionStatsProcessor.h"

#include <memory>

#include "GameLogic/Modules/Generators/Stats/ProductionStatsApplier.h"

namespace GameLogic::Modules::Generators::Stats {

ProductionStatsProcessor::ProductionStatsProcessor(
    const std::shared_ptr<const std::vector<Balance::IndustryData>>& industries,
    const std::shared_ptr<const std::vector<Balance::GeneratorData>>& generators) {
    if (industries) {
        for (const auto& industry : *industries) {
            AddApplier(industry.Id, std::make_unique<ProductionStatsApplier>(industry.Id, ProductionStats::Default));
        }
    }
    if (!generators) return;
    for (const auto& generator : *generators) {
        Applier& applier =
            AddApplier(generator.Id, std::make_unique<ProductionStatsApplier>(generator.Id, ProductionStats::CreateStats(generator)));
        if (!generator.IndustryId) continue;
        const TypedEntities::ItemId industryId = *generator.IndustryId;
        // The callback keeps a reference to the applier, so the applier must stay in place while
        // later rows are added.
        _disposableList += GetStats(industryId).Subscribe(
            [&applier, industryId](const ProductionStats& stats) { applier.PatchStats(industryId, stats); });
    }
}

// Ends the callbacks before the base class part is destroyed.
ProductionStatsProcessor::~ProductionStatsProcessor() { Dispose(); }

void ProductionStatsProcessor::Dispose() { _disposableList.Dispose(); }

}  // namespace GameLogic::Modules::Generators::Stats
