#pragma once

// The missions of an event world: one list for the whole event, saved in balance order and
// consumed in that order, ActiveMissionsLimit at a time. The saved list holds every mission of the
// event and is never cleared here.
//
// CompletedMissions counts the collected missions beyond those that the ranks already reached
// needed (the sum of Missions of rank records 1 to the current rank), which is what the event
// rank-upper compares with the rank's TargetMissions. MissionsReadyToCollect counts the saved
// Completed missions and follows every status change at once.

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
#include "rx/IDisposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Missions {

class EventMissionsModule final : public IMissionsModule, public Platform::Rx::IDisposable {
public:
    // Absent tables are empty; the other arguments are required (ArgumentNullError). Two missions
    // with one id are an ArgumentError; a saved mission that the table lacks is a KeyNotFoundError.
    EventMissionsModule(std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> conditions,
                        std::shared_ptr<const std::vector<Balance::MissionData>> balance,
                        std::shared_ptr<PlayerState::Missions::MissionsStorage> state,
                        std::shared_ptr<Rank::IRankModule> rank, std::shared_ptr<Rewards::IRewardApplier> rewardsApplier,
                        std::shared_ptr<const std::vector<Balance::RankData>> ranks);
    EventMissionsModule(const EventMissionsModule&) = delete;
    EventMissionsModule& operator=(const EventMissionsModule&) = delete;
    ~EventMissionsModule() override;

    const Platform::Rx::IReadOnlyReactiveProperty<int>& CompletedMissions() const override { return _completedMissions; }
    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IMission>>& ActiveMissions() const override {
        return _activeMissions;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& MissionsReadyToCollect() const override { return _readyToCollect; }
    // Nothing: the event world has no rank-up reset.
    void Reset() override {}

    // Stops following the rank and releases the active missions.
    void Dispose() override;

private:
    struct ActiveMission {
        std::shared_ptr<Missions::Mission> Mission;
        Platform::Rx::Subscription StatusSubscription;
    };

    std::shared_ptr<Mission> CreateMission(const std::shared_ptr<PlayerState::Missions::MissionStateData>& state);
    void OnMissionStatus(TypedEntities::MissionId id, PlayerState::Missions::MissionStatus status);
    void FillUpToLimit();
    void RecomputeView();

    Platform::Rx::ReactiveCollection<std::shared_ptr<IMission>> _activeMissions;
    Platform::Rx::ReactiveProperty<int> _completedMissions{0};
    Platform::Rx::ReactiveProperty<int> _readyToCollect{0};
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> _conditions;
    std::shared_ptr<const std::vector<Balance::MissionData>> _balance;
    std::shared_ptr<PlayerState::Missions::MissionsStorage> _state;
    std::shared_ptr<Rank::IRankModule> _rank;
    std::shared_ptr<Rewards::IRewardApplier> _rewardsApplier;
    Platform::Rx::DisposableList _disposableList;
    int _ignoredMissions = 0;
    std::shared_ptr<const std::vector<Balance::RankData>> _ranks;
    std::unordered_map<TypedEntities::MissionId, const Balance::MissionData*> _missionsMap;
    // The live missions with the module's subscription to each one's status.
    std::unordered_map<TypedEntities::MissionId, ActiveMission> _missionSubscriptions;
};

}  // namespace GameLogic::Modules::Missions
