#pragma once

#include <memory>

#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/IRewardTypeApplier.h"
#include "Utils/MessageBus/IMessageBus.h"

namespace GameLogic::Modules::Rewards {

// Resources: announces the item (when asked), then adds it; a subscriber to the announcement
// still sees the old amount.
class ResourceRewardApplier final : public IRewardTypeApplier {
public:
    ResourceRewardApplier(std::shared_ptr<Resource::IResourceModule> resources, std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus);

    Balance::Rewards::RewardType Type() const override { return Balance::Rewards::RewardType::Resources; }
    void ApplyReward(const Balance::Rewards::RewardData& reward, bool register_) override;

private:
    std::shared_ptr<Resource::IResourceModule> _resourceModule;
    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;
};

}  // namespace GameLogic::Modules::Rewards
