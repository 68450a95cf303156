#pragma once

// RewardsApplier: hands each reward to the applier registered for its type. The type appliers are
// made by the world's container and registered here; this object owns them.
//
// Dispose (run by the world's container at teardown) lets go of every type applier. The appliers
// hold the modules they pay into, and those can lead back here (the time-skip applier through the
// simulator's industries and their rank conditions to the rank module, which pays its rewards
// here), so a registry kept past teardown would keep the whole world alive. A disposed applier
// has none: every reward is then the unregistered-type error.

#include <map>
#include <memory>

#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "GameLogic/Modules/Rewards/IRewardTypeApplier.h"
#include "rx/IDisposable.h"

namespace GameLogic::Modules::Rewards {

class RewardsApplier final : public IRewardApplier, public Platform::Rx::IDisposable {
public:
    RewardsApplier() = default;
    RewardsApplier(const RewardsApplier&) = delete;
    RewardsApplier& operator=(const RewardsApplier&) = delete;

    // A second applier of the same type replaces the first. An empty pointer is an ArgumentNullError.
    void RegisterApplier(std::shared_ptr<IRewardTypeApplier> typeApplier);

    // A reward of type None does nothing. Otherwise writes the debug line
    // "[Reward] Apply reward: {type} {id} {value}" and applies it; a type without an applier is a
    // KeyNotFoundError "Unregisterer reward type {type}".
    void ApplyReward(const Balance::Rewards::RewardData& reward, bool register_) override;
    void ApplyReward(std::span<const Balance::Rewards::RewardData> rewards, bool register_) override;
    void ApplyReward(std::span<const Balance::ItemQuantity> items, bool register_) override;
    void ApplyReward(const Balance::ItemQuantity& item, bool register_) override;

    // Releases every type applier.
    void Dispose() override;

private:
    std::map<Balance::Rewards::RewardType, std::shared_ptr<IRewardTypeApplier>> _applyers;
};

}  // namespace GameLogic::Modules::Rewards
