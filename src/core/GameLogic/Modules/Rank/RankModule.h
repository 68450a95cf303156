#pragma once

// The rank of a world. Setting up a rank takes its record of the rank table (entry i is rank i + 1):
// the mission limit from the rank's own record, the mission target and the reward from the next
// rank's record, and the rank's chest multipliers, which are patched into the chest-by-type
// statistics under the source Normal (so each rank replaces the previous rank's patch). The rank
// is written into the saved world state before it is published; its subscribers (missions,
// conditions, the rank-up reset) run inside the change.

#include <memory>
#include <optional>
#include <vector>

#include "Balance/ProgressionData.h"
#include "Balance/Store/GachaData.h"
#include "GameLogic/Modules/Gacha/GachaStats.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "GameLogic/Modules/Stats/IStatsProcessor.h"
#include "PlayerState/WorldState.h"
#include "rx/ReactiveProperty.h"

namespace GameLogic::Modules::Rank {

class RankModule final : public IRankModule {
public:
    using GachaTypeProcessor = Stats::IStatsProcessor<Balance::Store::GachaLootType, Gacha::GachaStatsRef>;

    // Starts at the saved rank. An empty or absent rank table is an InvalidOperationError; a saved
    // rank outside the table is logged and taken as the nearest rank of the table.
    RankModule(std::shared_ptr<PlayerState::WorldState> state, std::shared_ptr<Rewards::IRewardApplier> rewardsApplier,
               std::shared_ptr<const std::vector<Balance::RankData>> ranks,
               std::shared_ptr<GachaTypeProcessor> gachaStats);
    RankModule(const RankModule&) = delete;
    RankModule& operator=(const RankModule&) = delete;

    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& Rank() const override { return _rank; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& ActiveMissionsLimit() const override {
        return _activeMissionsLimit;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<int>>& TargetMissions() const override {
        return _targetMissions;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::Rewards::RewardData>& CurrentReward() const override {
        return _currentReward;
    }
    void RankUp() override;

    // Sets up a rank without paying anything (the debug cheat). A rank outside the table is an
    // ArgumentOutOfRangeError. A rank other than the current one is published like any rank change.
    void SetRankForce(TypedEntities::Level rank);
    const Balance::RankData& CurrentRankData() const { return *_currentRankData; }

private:
    void InitRank(TypedEntities::Level rank);
    void ApplyChestMultipliers(const Balance::RankData& data);
    void SetCurrentReward(Balance::Rewards::RewardData reward);
    int RankCount() const { return static_cast<int>(_ranks->size()); }

    const Balance::RankData* _currentRankData = nullptr;
    Platform::Rx::ReactiveProperty<TypedEntities::Level> _rank;
    Platform::Rx::ReactiveProperty<int> _activeMissionsLimit{0};
    Platform::Rx::ReactiveProperty<std::optional<int>> _targetMissions;
    std::shared_ptr<PlayerState::WorldState> _state;
    std::shared_ptr<Rewards::IRewardApplier> _rewardsApplier;
    std::shared_ptr<const std::vector<Balance::RankData>> _ranks;
    std::optional<Balance::Rewards::RewardData> _rankReward;
    Platform::Rx::ReactiveProperty<Balance::Rewards::RewardData> _currentReward;
    std::shared_ptr<GachaTypeProcessor> _gachaStats;
};

}  // namespace GameLogic::Modules::Rank
