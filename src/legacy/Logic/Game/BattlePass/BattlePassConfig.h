#pragma once

// The battle pass of the old config: the rank that unlocks it, the token item, the season length,
// the spacing of mission activations, and the season's missions and reward steps in order.

#include <cstdint>
#include <optional>
#include <vector>

#include "Logic/Game/BattlePass/BpMissionModel.h"
#include "Logic/Game/BattlePass/BpRewardModel.h"
#include "Logic/Models/Base/Model.h"
#include "time/TimeSpan.h"

namespace Logic::Models::Game::Items {
class Item;
}

namespace Logic::Game::BattlePass {

class BattlePassConfig final : public Models::Base::Model {
public:
    const std::optional<std::vector<const BpMissionModel*>>& MissionModels() const { return _missionModels; }
    const std::optional<std::vector<const BpRewardModel*>>& RewardModels() const { return _rewardModels; }

    std::int32_t UnlockAtRank = 0;
    const Models::Game::Items::Item* TokenItem = nullptr;
    ::Platform::TimeSpan Duration;
    ::Platform::TimeSpan MissionCooldown;
    std::optional<std::vector<const BpMissionModel*>> _missionModels;
    std::optional<std::vector<const BpRewardModel*>> _rewardModels;
};

}  // namespace Logic::Game::BattlePass
