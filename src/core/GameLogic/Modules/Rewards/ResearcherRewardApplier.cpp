/*
 * Pays the reward's value, unrounded, into the resource named by RewardId, and builds the
 * announcement from the same id and value.
 */
#include "GameLogic/Modules/Rewards/ResearcherRewardApplier.h"

#include <utility>

#include "GameLogic/Messages/ItemRewardMessage.h"

namespace GameLogic::Modules::Rewards {

ResearcherRewardApplier::ResearcherRewardApplier(std::shared_ptr<Resource::IResourceModule> resources,
                                                 std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus)
    : _resources(std::move(resources)), _messageBus(std::move(messageBus)) {}

void ResearcherRewardApplier::ApplyReward(const Balance::Rewards::RewardData& reward, bool register_) {
    const TypedEntities::ItemId item(reward.RewardId);
    // Must stay ahead of the Fire: if adding throws, no cards are announced that were not paid.
    _resources->AddAmount(item, reward.Value);
    if (register_) _messageBus->Fire(Messages::ItemRewardMessage{Balance::ItemQuantity(item, reward.Value)});
}

}  // namespace GameLogic::Modules::Rewards
