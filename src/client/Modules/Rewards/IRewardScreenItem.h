#pragma once

// IRewardScreenItem: what the reward screen shows one at a time (ItemReward, ChestReward,
// RankReward, ChestFinalRewards). It has no members: the screen picks the visual state by the
// item's exact class. RewardQueue is the queue the presentation service records into and the
// reward screen's model walks; the model keeps the service's queue object itself.

#include <deque>
#include <memory>

namespace Modules::Rewards {

class IRewardScreenItem {
public:
    virtual ~IRewardScreenItem() = default;
};

using RewardQueue = std::deque<std::shared_ptr<IRewardScreenItem>>;

}  // namespace Modules::Rewards
