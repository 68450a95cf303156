#pragma once

#include <memory>

#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/IRewardTypeApplier.h"
#include "Utils/MessageBus/IMessageBus.h"

namespace GameLogic::Modules::Rewards {

// Researcher cards: adds the cards to the researcher's card resource, then announces them (when
// asked); a subscriber to the announcement already sees the new count.
class ResearcherRewardApplier final : public IRewardTypeApplier {
public:
    ResearcherRewardApplier(std::shared_ptr<Resource::IResourceModule> resources, std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus);

    Balance::Rewards::RewardType Type() const override { return Balance::Rewards::RewardType::Researcher; }
    void ApplyReward(const Balance::Rewards::RewardData& reward, bool register_) override;

private:
    std::shared_ptr<Resource::IResourceModule> _resources;
    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;
};

}  // namespace GameLogic::Modules::Rewards
