/*
 * Keeps every payment in a list that a test reads afterwards. The overloads all end in the
 * single-reward one, which stores the reward with its flag first and calls the hook last, so a
 * hook already finds its own reward at the back of the list, and spans are recorded in their given
 * order.
 */
#pragma once

// An IRewardApplier that only records what it is asked to pay, and can call a hook on each reward.

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "GameLogic/Modules/Rewards/IRewardApplier.h"

namespace CoreTests {

class RecordingRewardApplier final : public GameLogic::Modules::Rewards::IRewardApplier {
public:
    struct Applied {
        Balance::Rewards::RewardData Reward;
        bool Register = false;
    };

    void ApplyReward(const Balance::Rewards::RewardData& reward, bool register_) override {
        applied.push_back({reward, register_});
        if (onApply) onApply(reward);
    }
    void ApplyReward(std::span<const Balance::Rewards::RewardData> rewards, bool register_) override {
        for (const auto& reward : rewards) ApplyReward(reward, register_);
    }
    void ApplyReward(std::span<const Balance::ItemQuantity> items, bool register_) override {
        for (const auto& item : items) ApplyReward(item, register_);
    }
    void ApplyReward(const Balance::ItemQuantity& item, bool register_) override {
        // Five of the item "cash" are recorded as a Resources reward with id "cash" and value 5,
        // so a test finds items among the rewards.
        ApplyReward(Balance::Rewards::RewardData{Balance::Rewards::RewardType::Resources, item.Resource().ToString(),
                                                 item.Qty()},
                    register_);
    }

    std::vector<Applied> applied;
    std::function<void(const Balance::Rewards::RewardData&)> onApply;
};

}  // namespace CoreTests
