#pragma once

#include <optional>

#include "Balance/Rewards/RewardData.h"
#include "TypedEntities/Level.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Rank {

// The rank of a world (1-based) and what the current rank offers.
class IRankModule {
public:
    virtual ~IRankModule() = default;

    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& Rank() const = 0;
    // Missions active at the current rank.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& ActiveMissionsLimit() const = 0;
    // Collected missions the next rank needs; absent at the last rank.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<int>>& TargetMissions() const = 0;
    // What reaching the next rank pays; the empty reward (type None) at the last rank.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Balance::Rewards::RewardData>& CurrentReward() const = 0;
    // Pays the next rank's reward, then moves to it. Nothing at the last rank.
    virtual void RankUp() = 0;
};

}  // namespace GameLogic::Modules::Rank
