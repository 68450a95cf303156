#pragma once

// The science collectors of a world: one per generator whose balance row has an objective reward,
// made in balance order when the module is made, each over its generator's save record and its row
// of the objective limits (the first row for that generator; none means no cap).

#include <unordered_map>
#include <memory>
#include <vector>

#include "Balance/ProductionData.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "GameLogic/Modules/Science/GeneratorScienceCollector.h"
#include "GameLogic/Modules/Science/IScienceCollectModule.h"
#include "PlayerState/Generators/GeneratorStorage.h"

namespace GameLogic::Modules::Science {

class ScienceCollectionModule final : public IScienceCollectModule {
public:
    // Absent tables are empty; the features module is not used. A generator with an objective reward
    // but no save record is a KeyNotFoundError; a collector's own failures (see
    // GeneratorScienceCollector) stop construction too.
    ScienceCollectionModule(std::shared_ptr<PlayerState::Generators::GeneratorStorage> generatorState,
                            std::shared_ptr<const std::vector<Balance::GeneratorData>> data,
                            std::shared_ptr<Resource::IResourceModule> resources,
                            std::shared_ptr<Rewards::IRewardApplier> rewardApplier,
                            std::shared_ptr<const std::vector<Balance::GeneratorObjectiveLimitData>> generatorObjectiveLimits,
                            std::shared_ptr<Rank::IRankModule> rank, std::shared_ptr<IFeaturesModule> featuresModule);
    ScienceCollectionModule(const ScienceCollectionModule&) = delete;
    ScienceCollectionModule& operator=(const ScienceCollectionModule&) = delete;
    ~ScienceCollectionModule() override;

    // A generator without a collector is a KeyNotFoundError "Science Collector not found".
    IGeneratorScienceCollector& GetGeneratorCollector(const TypedEntities::ItemId& itemId) override;
    // Every collector back to objective 0, in balance order.
    void Reset() override;

private:
    std::shared_ptr<PlayerState::Generators::GeneratorStorage> _generatorStorage;
    std::shared_ptr<const std::vector<Balance::GeneratorData>> _generatorsBalance;
    std::shared_ptr<Resource::IResourceModule> _resources;
    std::shared_ptr<Rewards::IRewardApplier> _rewardApplier;
    std::shared_ptr<const std::vector<Balance::GeneratorObjectiveLimitData>> _generatorObjectiveLimits;
    std::shared_ptr<Rank::IRankModule> _rank;
    // The collectors in balance order, and an index by generator id.
    std::vector<std::unique_ptr<GeneratorScienceCollector>> _scienceCollector;
    std::unordered_map<TypedEntities::ItemId, GeneratorScienceCollector*> _index;
};

}  // namespace GameLogic::Modules::Science
