#pragma once

// An IRankModule whose rank, mission limit and next reward a test sets by hand. RankUp moves one rank up and
// counts the calls; nothing is paid.

#include <optional>

#include "GameLogic/Modules/Rank/IRankModule.h"
#include "rx/ReactiveProperty.h"

namespace CoreTests {

class FakeRankModule final : public GameLogic::Modules::Rank::IRankModule {
public:
    explicit FakeRankModule(int rank = 1, int activeMissionsLimit = 3, std::optional<int> targetMissions = std::nullopt)
        : _rank(TypedEntities::Level(rank)), _limit(activeMissionsLimit), _target(targetMissions) {}

    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& Rank() const override { return _rank; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& ActiveMissionsLimit() const override { return _limit; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<int>>& TargetMissions() const override { return _target; }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::Rewards::RewardData>& CurrentReward() const override {
        return _reward;
    }
    void RankUp() override {
        ++rankUps;
        _rank.Set(TypedEntities::Level(_rank.Value().Value() + 1));
    }

    void SetRank(int rank) { _rank.Set(TypedEntities::Level(rank)); }
    void SetLimit(int limit) { _limit.Set(limit); }
    void SetTarget(std::optional<int> target) { _target.Set(target); }
    // Always notifies, as a new reward does.
    void SetReward(Balance::Rewards::RewardData reward) { _reward.SetValueAndForceNotify(std::move(reward)); }

    int rankUps = 0;

private:
    Platform::Rx::ReactiveProperty<TypedEntities::Level> _rank;
    Platform::Rx::ReactiveProperty<int> _limit;
    Platform::Rx::ReactiveProperty<std::optional<int>> _target;
    Platform::Rx::ReactiveProperty<Balance::Rewards::RewardData> _reward;
};

}  // namespace CoreTests
