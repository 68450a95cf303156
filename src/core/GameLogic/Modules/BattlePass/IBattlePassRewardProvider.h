#pragma once

#include "Balance/BattlePassData.h"
#include "Balance/Rewards/RewardData.h"
#include "TypedEntities/BattlePassRewardId.h"

namespace GameLogic::Modules::BattlePass {

// The rewards of battle-pass missions: drawing one of a size, and looking one up by id.
class IBattlePassRewardProvider {
public:
    virtual ~IBattlePassRewardProvider() = default;
    virtual TypedEntities::BattlePassRewardId SelectRewardId(Balance::RewardSize size) = 0;
    virtual const Balance::Rewards::RewardData& GetReward(const TypedEntities::BattlePassRewardId& id) const = 0;
};

}  // namespace GameLogic::Modules::BattlePass
