#pragma once

#include <functional>
#include <memory>

#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Rewards/IRewardTypeApplier.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "Utils/MessageBus/IMessageBus.h"

namespace GameLogic::Modules::Rewards {

// Opens one chest, whatever the reward's Value: the chest module rolls its contents (RewardId is
// the chest id); when asked, ChestRewardMessage announces the chest as a whole; its items are then
// applied as resources without being announced; last, GachaOpened is fired, also unannounced. A
// failure of the chest module leaves nothing applied and nothing fired.
//
// The chest module comes through a provider called at each chest, so that the world's module is
// made when the first chest opens rather than when the appliers are registered. The applier holds
// the RewardsApplier that owns it; that ring ends when the RewardsApplier is disposed.
class GachaRewardApplier final : public IRewardTypeApplier {
public:
    using GachaModuleProvider = std::function<std::shared_ptr<Gacha::IGachaModule>()>;

    GachaRewardApplier(GachaModuleProvider gachaModule, std::shared_ptr<IRewardApplier> rewardsApplier,
                       std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus);
    GachaRewardApplier(std::shared_ptr<Gacha::IGachaModule> gachaModule, std::shared_ptr<IRewardApplier> rewardsApplier,
                       std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus);

    Balance::Rewards::RewardType Type() const override { return Balance::Rewards::RewardType::Gacha; }
    void ApplyReward(const Balance::Rewards::RewardData& reward, bool register_) override;

private:
    GachaModuleProvider _gachaModule;
    std::shared_ptr<IRewardApplier> _rewardsApplier;
    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;
};

}  // namespace GameLogic::Modules::Rewards
