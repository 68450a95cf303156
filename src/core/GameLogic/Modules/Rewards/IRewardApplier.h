#pragma once

#include <span>

#include "Balance/Rewards/RewardData.h"
#include "TypedEntities/ItemQuantity.h"

namespace GameLogic::Modules::Rewards {

// Pays rewards. `register_` (register is a reserved word) asks for the reward to be announced on
// the world's bus so that the reward presentation shows it; a chest, for example, is announced
// once as a whole and its items are then applied without being announced.
class IRewardApplier {
public:
    virtual ~IRewardApplier() = default;

    virtual void ApplyReward(const Balance::Rewards::RewardData& reward, bool register_) = 0;
    // In order; a failure leaves the earlier rewards applied and the later ones not.
    virtual void ApplyReward(std::span<const Balance::Rewards::RewardData> rewards, bool register_) = 0;
    // Each item as a Resources reward, in order.
    virtual void ApplyReward(std::span<const Balance::ItemQuantity> items, bool register_) = 0;
    virtual void ApplyReward(const Balance::ItemQuantity& item, bool register_) = 0;
};

}  // namespace GameLogic::Modules::Rewards
