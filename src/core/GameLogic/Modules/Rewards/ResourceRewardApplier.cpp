/*
 * Passes the reward's id and value unchanged to the resource module, with an optional bus message
 * built from the same pair.
 */
#include "GameLogic/Modules/Rewards/ResourceRewardApplier.h"

#include <utility>

#include "GameLogic/Messages/ItemRewardMessage.h"

namespace GameLogic::Modules::Rewards {

ResourceRewardApplier::ResourceRewardApplier(std::shared_ptr<Resource::IResourceModule> resources,
                                             std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus)
    : _resourceModule(std::move(resources)), _messageBus(std::move(messageBus)) {}

void ResourceRewardApplier::ApplyReward(const Balance::Rewards::RewardData& reward, bool register_) {
    const TypedEntities::ItemId item(reward.RewardId);
    // Runs before the amount changes, so moving it below AddAmount would change what subscribers
    // read; if Fire throws, nothing is added.
    if (register_) _messageBus->Fire(Messages::ItemRewardMessage{Balance::ItemQuantity(item, reward.Value)});
    _resourceModule->AddAmount(item, reward.Value);
}

}  // namespace GameLogic::Modules::Rewards
