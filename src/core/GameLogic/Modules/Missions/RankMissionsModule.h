#pragma once

// The missions of the main world: the current rank's missions, offered a few at a time.
//
// The saved list holds the current rank's missions only (it is cleared at every rank change) and
// decides the order in which they are offered: walking it, every mission that is not Collected
// takes one of the rank's ActiveMissionsLimit slots, and those that are not on offer yet are made
// active. Collecting a mission retires it at once and fills its slot from the list.
//
// Only missions whose AbTestConfig is absent or "MissionTest2|A" belong to a rank.
//
// After a rank change the indications are recomputed once more on the next frame (through the
// running application's scheduler); Dispose cancels that.

#include <memory>
#include <unordered_map>
#include <vector>

#include "Balance/ProgressionData.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/Missions/Mission.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "PlayerState/Missions/MissionsStorage.h"
#include "TypedEntities/AbConfigId.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Missions {

class RankMissionsModule final : public IMissionsModule, public Platform::Rx::IDisposable {
public:
    // An absent mission table is empty; the other arguments are required (ArgumentNullError). Two
    // missions of the current rank with one id are an ArgumentError.
    RankMissionsModule(std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> conditions,
                       std::shared_ptr<const std::vector<Balance::MissionData>> balance,
                       std::shared_ptr<PlayerState::Missions::MissionsStorage> state,
                       std::shared_ptr<Rank::IRankModule> rank, std::shared_ptr<Rewards::IRewardApplier> rewardsApplier);
    RankMissionsModule(const RankMissionsModule&) = delete;
    RankMissionsModule& operator=(const RankMissionsModule&) = delete;
    ~RankMissionsModule() override;

    const Platform::Rx::IReadOnlyReactiveProperty<int>& CompletedMissions() const override { return _completedMissions; }
    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IMission>>& ActiveMissions() const override {
        return _activeMissions;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& MissionsReadyToCollect() const override { return _readyToCollect; }
    // Nothing: the missions follow the rank by themselves.
    void Reset() override {}

    // Stops following the rank, cancels the deferred recount and releases the active missions.
    void Dispose() override;

private:
    struct ActiveMission {
        std::shared_ptr<Missions::Mission> Mission;
        Platform::Rx::Subscription StatusSubscription;
    };

    void BuildMissions(TypedEntities::Level rank);
    void RefreshActiveMissions();
    void AddMission(const std::shared_ptr<PlayerState::Missions::MissionStateData>& state, const Balance::MissionData& data);
    void OnMissionStatus(TypedEntities::MissionId id, PlayerState::Missions::MissionStatus status);
    void OnRankChanged(TypedEntities::Level rank);
    void RecomputeIndications();
    // Takes the mission out of the collection and releases it and the module's subscription to it.
    void Retire(const TypedEntities::MissionId& id);
    void RetireAll();
    const Balance::MissionData* FindRankMission(const TypedEntities::MissionId& id) const;

    Platform::Rx::ReactiveCollection<std::shared_ptr<IMission>> _activeMissions;
    Platform::Rx::ReactiveProperty<int> _completedMissions{0};
    Platform::Rx::ReactiveProperty<int> _readyToCollect{0};
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> _conditions;
    std::shared_ptr<const std::vector<Balance::MissionData>> _balance;
    std::shared_ptr<PlayerState::Missions::MissionsStorage> _state;
    std::shared_ptr<Rank::IRankModule> _rank;
    TypedEntities::AbConfigId _abTest;
    // The current rank's missions in balance order, and an index by id.
    std::vector<Balance::MissionData> _missionsForRank;
    std::unordered_map<TypedEntities::MissionId, std::size_t> _missionsForRankIndex;
    std::shared_ptr<Rewards::IRewardApplier> _rewardsApplier;
    std::unordered_map<TypedEntities::MissionId, ActiveMission> _missions;
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::SerialDisposable _deferredRecount;
};

}  // namespace GameLogic::Modules::Missions
