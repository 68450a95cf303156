/*
 * Fills the world's RewardsApplier with one applier for each reward type it supports here. Unlike
 * installers that only bind factories, this one resolves at once, so RewardsApplier,
 * IResourceModule, IMessageBus and IRandomProvider must be bound, and able to be made, before it
 * is called.
 */
#include "GameLogic/Modules/Installers/RewardTypesInstaller.h"

#include <memory>

#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Installers/LazyResolve.h"
#include "GameLogic/Modules/Researchers/IResearchersQueries.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/GachaRewardApplier.h"
#include "GameLogic/Modules/Rewards/ResearcherByRarityRewardApplier.h"
#include "GameLogic/Modules/Rewards/ResearcherRewardApplier.h"
#include "GameLogic/Modules/Rewards/ResourceRewardApplier.h"
#include "GameLogic/Modules/Rewards/RewardsApplier.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "Utils/Random/IRandomProvider.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

void RewardTypesInstaller::InstallBindings(Container& container) {
    auto rewards = container.Resolve<Rewards::RewardsApplier>();
    rewards->RegisterApplier(std::make_shared<Rewards::ResourceRewardApplier>(
        container.Resolve<Resource::IResourceModule>(), container.Resolve<Utils::MessageBus::IMessageBus>()));
    rewards->RegisterApplier(std::make_shared<Rewards::ResearcherRewardApplier>(
        container.Resolve<Resource::IResourceModule>(), container.Resolve<Utils::MessageBus::IMessageBus>()));
    // The queries are passed as a lazy provider because their factory resolves IRankModule, whose
    // own factory resolves IRewardApplier. Resolving them here would start that chain while the
    // appliers are still being registered.
    rewards->RegisterApplier(std::make_shared<Rewards::ResearcherByRarityRewardApplier>(
        LazyResolve<Researchers::IResearchersQueries>(container), container.Resolve<Resource::IResourceModule>(),
        container.Resolve<Utils::Random::IRandomProvider>(), container.Resolve<Utils::MessageBus::IMessageBus>()));
    // This applier is also handed the RewardsApplier it is being registered with.
    rewards->RegisterApplier(std::make_shared<Rewards::GachaRewardApplier>(
        LazyResolve<Gacha::IGachaModule>(container), rewards, container.Resolve<Utils::MessageBus::IMessageBus>()));
}

}  // namespace GameLogic::Modules::Installers
