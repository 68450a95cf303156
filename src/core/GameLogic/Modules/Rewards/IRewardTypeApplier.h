#pragma once

#include "Balance/Rewards/RewardData.h"

namespace GameLogic::Modules::Rewards {

// Applies the rewards of one RewardType; `register` asks it to announce the reward on the bus.
class IRewardTypeApplier {
public:
    virtual ~IRewardTypeApplier() = default;
    virtual Balance::Rewards::RewardType Type() const = 0;
    virtual void ApplyReward(const Balance::Rewards::RewardData& reward, bool register_) = 0;
};

}  // namespace GameLogic::Modules::Rewards
