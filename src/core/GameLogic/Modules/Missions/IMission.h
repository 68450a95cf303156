#pragma once

// One mission: a condition to meet and a reward to collect once it is met.

#include <memory>
#include <optional>
#include <string>

#include "Balance/ConditionData.h"
#include "Balance/Rewards/RewardData.h"
#include "GameLogic/Modules/Conditions/ICondition.h"
#include "PlayerState/Missions/MissionsStorage.h"
#include "TypedEntities/MissionId.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Missions {

class IMission {
public:
    virtual ~IMission() = default;

    virtual const TypedEntities::MissionId& Id() const = 0;
    virtual const Balance::Rewards::RewardData& Reward() const = 0;
    // The condition's counter over its target; for a target of 0, 1 once met and 0 before.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const = 0;
    // Empty before the mission is activated.
    virtual std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ICondition> Condition() const = 0;
    // Absent: the mission is met as soon as it is active.
    virtual const std::optional<Balance::ConditionData>& ConditionData() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<PlayerState::Missions::MissionStatus>& Status() const = 0;
    // True while the status is Completed or Collected.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsCompleted() const = 0;
    virtual void Activate() = 0;
    // Collects the reward of a Completed mission; false, changing nothing, for any other status.
    virtual bool TryCollectReward() = 0;
    // "{condition type} {condition id}".
    virtual std::string GetShortDescription() const = 0;
};

}  // namespace GameLogic::Modules::Missions
