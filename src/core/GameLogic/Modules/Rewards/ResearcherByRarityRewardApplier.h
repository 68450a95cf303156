#pragma once

#include <functional>
#include <memory>

#include "GameLogic/Modules/Researchers/IResearchersQueries.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/IRewardTypeApplier.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "Utils/Random/IRandomProvider.h"

namespace GameLogic::Modules::Rewards {

// Cards of a researcher of a rarity: RewardId names a Rarity member exactly ("EpicCard"). One of
// the researchers unlocked at that rarity is picked uniformly; when the rank has unlocked none of
// it, the next lower rarity that has one is taken (down to CommonCard), so the cards are not lost.
// Then the cards are announced (when asked) and added, in this order. A RewardId that names no
// rarity is an ArgumentError, and no unlocked researcher at or below the rarity an
// IndexOutOfRangeError; either way nothing is applied or announced.
//
// The queries come through a provider called at each reward: the world's provider holds the
// container weakly, because the queries hold the rank module, which holds the rewards applier that
// owns this applier, and that ring of owners would outlive a world whose construction failed.
class ResearcherByRarityRewardApplier final : public IRewardTypeApplier {
public:
    using QueriesProvider = std::function<std::shared_ptr<Researchers::IResearchersQueries>()>;

    ResearcherByRarityRewardApplier(QueriesProvider researcherQueries,
                                    std::shared_ptr<Resource::IResourceModule> resources,
                                    std::shared_ptr<Utils::Random::IRandomProvider> randomProvider,
                                    std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus);

    Balance::Rewards::RewardType Type() const override { return Balance::Rewards::RewardType::ResearcherByRarity; }
    void ApplyReward(const Balance::Rewards::RewardData& reward, bool register_) override;

private:
    QueriesProvider _researcherQueries;
    std::shared_ptr<Resource::IResourceModule> _resources;
    std::shared_ptr<Utils::Random::IRandomProvider> _randomProvider;
    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;
};

}  // namespace GameLogic::Modules::Rewards
