#pragma once

#include <memory>

#include "GameLogic/Modules/ITimeSkipModule.h"
#include "GameLogic/Modules/Rewards/IRewardTypeApplier.h"
#include "Utils/MessageBus/IMessageBus.h"

namespace GameLogic::Modules::Rewards {

// Time-skip items: the value cut toward zero to a whole count (held to the int range; NaN gives 0)
// is announced (when asked) and then added to the item named by the reward's id.
class ExperimentRewardApplier final : public IRewardTypeApplier {
public:
    // Empty pointers are an ArgumentNullError.
    ExperimentRewardApplier(std::shared_ptr<ITimeSkipModule> timeSkipModule,
                            std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus);

    Balance::Rewards::RewardType Type() const override { return Balance::Rewards::RewardType::Experiment; }
    void ApplyReward(const Balance::Rewards::RewardData& reward, bool register_) override;

private:
    std::shared_ptr<ITimeSkipModule> _timeSkipModule;
    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;
};

}  // namespace GameLogic::Modules::Rewards
