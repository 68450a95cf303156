/*
 * Builds the collectors from the balance rows at construction and then only looks them up, resets
 * them or disposes them. Each row passes through a filter, a save lookup and a limit lookup before
 * its collector is made. The collectors are owned by a vector, which gives Reset its order, while
 * a map of raw pointers into them answers lookups by id.
 */
#include "GameLogic/Modules/Science/ScienceCollectionModule.h"

#include <string>
#include <utility>

#include "PlayerState/MissingRecord.h"
#include "errors/Error.h"

namespace GameLogic::Modules::Science {

ScienceCollectionModule::ScienceCollectionModule(
    std::shared_ptr<PlayerState::Generators::GeneratorStorage> generatorState,
    std::shared_ptr<const std::vector<Balance::GeneratorData>> data, std::shared_ptr<Resource::IResourceModule> resources,
    std::shared_ptr<Rewards::IRewardApplier> rewardApplier,
    std::shared_ptr<const std::vector<Balance::GeneratorObjectiveLimitData>> generatorObjectiveLimits,
    std::shared_ptr<Rank::IRankModule> rank, std::shared_ptr<IFeaturesModule> /*featuresModule*/)
    : _generatorStorage(std::move(generatorState)),
      _generatorsBalance(std::move(data)),
      _resources(std::move(resources)),
      _rewardApplier(std::move(rewardApplier)),
      _generatorObjectiveLimits(std::move(generatorObjectiveLimits)),
      _rank(std::move(rank)) {
    if (!_generatorsBalance) return;
    for (const auto& row : *_generatorsBalance) {
        if (!row.ObjectiveReward) continue;
        std::shared_ptr<PlayerState::Generators::GeneratorStateData> saved;
        if (_generatorStorage) {
            if (const auto found = _generatorStorage->find(row.Id); found != _generatorStorage->end()) saved = found->second;
        }
        // An absent storage, an id not in it and an entry holding a null pointer all end here.
        if (!saved) PlayerState::ThrowMissingRecord("GeneratorStorage", row.Id, "generator");
        std::optional<Balance::GeneratorObjectiveLimitData> limit;
        if (_generatorObjectiveLimits) {
            for (const auto& candidate : *_generatorObjectiveLimits) {
                if (candidate.GeneratorId == row.Id) {
                    limit = candidate;
                    break;
                }
            }
        }
        auto collector =
            std::make_unique<GeneratorScienceCollector>(std::move(saved), row, _resources, _rewardApplier, std::move(limit), _rank);
        // The raw pointer is taken before the move below and stays valid, since a growing vector
        // moves the owning pointers and not the collectors. If two rows share an id, lookups reach
        // the later collector, while Reset and the destructor reach both.
        _index[row.Id] = collector.get();
        _scienceCollector.push_back(std::move(collector));
    }
}

ScienceCollectionModule::~ScienceCollectionModule() {
    // Every collector is disposed before the members are destroyed, so none is freed while another
    // still waits for its Dispose.
    for (auto& collector : _scienceCollector) collector->Dispose();
}

IGeneratorScienceCollector& ScienceCollectionModule::GetGeneratorCollector(const TypedEntities::ItemId& itemId) {
    const auto found = _index.find(itemId);
    if (found == _index.end()) throw Platform::KeyNotFoundError("Science Collector not found");
    return *found->second;
}

void ScienceCollectionModule::Reset() {
    for (auto& collector : _scienceCollector) collector->Reset();
}

}  // namespace GameLogic::Modules::Science
