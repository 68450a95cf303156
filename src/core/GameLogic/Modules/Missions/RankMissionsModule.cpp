/*
 * Keeps a limited set of live missions in step with the saved list and the rank. BuildMissions
 * selects the rank's rows and completes the saved list, then RefreshActiveMissions walks that list
 * and hands missions to AddMission. Status reports come back through OnMissionStatus, which
 * retires a collected mission and walks the list again. The saved statuses are the shared truth:
 * both the walk and the collected count read them, so a mission must have written its status
 * before the module reacts to it.
 */
#include "GameLogic/Modules/Missions/RankMissionsModule.h"

#include <string>
#include <utility>

#include "Utils/Logger/Log.h"
#include "engine/Application.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "rx/Operators.h"
#include "text/Format.h"

namespace GameLogic::Modules::Missions {

using Logic::Platform::Logger::Log;
using PlayerState::Missions::MissionStateData;
using PlayerState::Missions::MissionStatus;
using TypedEntities::MissionId;

namespace {
using Platform::NotNull;

std::string IdText(const MissionId& id) { return id.Value().value_or(""); }
}  // namespace

RankMissionsModule::RankMissionsModule(std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> conditions,
                                       std::shared_ptr<const std::vector<Balance::MissionData>> balance,
                                       std::shared_ptr<PlayerState::Missions::MissionsStorage> state,
                                       std::shared_ptr<Rank::IRankModule> rank,
                                       std::shared_ptr<Rewards::IRewardApplier> rewardsApplier)
    : _conditions(NotNull(std::move(conditions), "conditions")),
      _balance(std::move(balance)),
      _state(NotNull(std::move(state), "state")),
      _rank(NotNull(std::move(rank), "rank")),
      _abTest("MissionTest2|A"),
      _rewardsApplier(NotNull(std::move(rewardsApplier), "rewardsApplier")) {
    BuildMissions(_rank->Rank().Value());
    // The current rank is skipped because it was built just above; handling it as a change would
    // clear the saved list and lose the progress in it.
    _disposableList += Platform::Rx::Skip(_rank->Rank(), 1).Subscribe([this](const TypedEntities::Level& rank) {
        OnRankChanged(rank);
    });
    int collected = 0;
    for (const auto& saved : *_state) collected += saved && saved->Status == MissionStatus::Collected;
    _completedMissions.Set(collected);
}

RankMissionsModule::~RankMissionsModule() { Dispose(); }

void RankMissionsModule::Dispose() {
    // The posted recount captures this module, so it must not outlive it.
    _deferredRecount.Dispose();
    _disposableList.Dispose();
    for (auto& [id, active] : _missions) {
        // Unsubscribed first, so that disposing the mission cannot call back into OnMissionStatus
        // and change the map during this walk.
        active.StatusSubscription.Dispose();
        active.Mission->Dispose();
    }
    _missions.clear();
}

// The pointer leads into _missionsForRank and is valid only until BuildMissions refills that
// vector.
const Balance::MissionData* RankMissionsModule::FindRankMission(const MissionId& id) const {
    if (!id.Value()) return nullptr;
    const auto found = _missionsForRankIndex.find(id);
    return found == _missionsForRankIndex.end() ? nullptr : &_missionsForRank[found->second];
}

void RankMissionsModule::BuildMissions(TypedEntities::Level rank) {
    RetireAll();
    _completedMissions.Set(0);
    _readyToCollect.Set(0);

    _missionsForRank.clear();
    _missionsForRankIndex.clear();
    if (_balance) {
        for (const auto& data : *_balance) {
            if (data.Rank != rank || (data.AbTestConfig && *data.AbTestConfig != _abTest)) continue;
            // Checked after the filter, so an id may recur under another rank or test config. An
            // id without a value is rejected with the same error.
            if (!data.Id.Value() || _missionsForRankIndex.contains(data.Id))
                throw Platform::ArgumentError("An item with the same key has already been added. Key: " + IdText(data.Id));
            // The size before the push is the index of the row about to be added: 0 for the first.
            _missionsForRankIndex.emplace(data.Id, _missionsForRank.size());
            _missionsForRank.push_back(data);
        }
    }

    // Saved missions keep their place and progress, and new ones are appended as Hidden. With b, a
    // saved and a, b, c in the table, the list becomes b, a, c.
    for (const auto& data : _missionsForRank) {
        bool saved = false;
        for (const auto& state : *_state) saved = saved || (state && state->Id == data.Id);
        if (!saved) _state->push_back(std::make_shared<MissionStateData>(MissionStateData{data.Id, MissionStatus::Hidden, {}}));
    }
    RefreshActiveMissions();
}

// With a limit of 2 and the saved statuses Collected, Started, Hidden, Hidden, the second and
// third missions take the slots and the fourth waits.
void RankMissionsModule::RefreshActiveMissions() {
    const int limit = _rank->ActiveMissionsLimit().Value();
    _readyToCollect.Set(0);
    int slots = 0;
    // A copy: adding missions runs their handlers, which must not disturb the walk.
    const std::vector<std::shared_ptr<MissionStateData>> states(_state->begin(), _state->end());
    for (const auto& state : states) {
        if (slots >= limit) break;
        if (!state || state->Status == MissionStatus::Collected) continue;
        // The slot is taken before the lookup, so a mission that is already live, lacks a balance
        // row or fails to be added still uses one.
        ++slots;
        if (state->Id.Value() && _missions.contains(state->Id)) continue;
        const Balance::MissionData* data = FindRankMission(state->Id);
        if (!data) {
            Log::Error(Platform::Text::Format("No mission {0} found in rank missions data", IdText(state->Id)));
            continue;
        }
        // A first activation runs outside the try, so its error reaches the caller; an error while
        // resuming a saved mission is logged and the walk goes on.
        if (state->Status == MissionStatus::Hidden) {
            AddMission(state, *data);
            continue;
        }
        try {
            AddMission(state, *data);
        } catch (const std::exception& error) {
            Log::Error(Platform::Text::Format("failed to add {0} {1}", IdText(state->Id), std::string(error.what())));
        }
    }
    // A mission that completes while being added reports it before it is in _activeMissions, so
    // the recount made at that moment misses it.
    RecomputeIndications();
}

void RankMissionsModule::AddMission(const std::shared_ptr<MissionStateData>& state, const Balance::MissionData& data) {
    auto mission = std::make_shared<Mission>(data, state, _conditions, _rewardsApplier);
    auto subscription = mission->Status().Subscribe(
        [this, id = data.Id](const MissionStatus& status) { OnMissionStatus(id, status); });
    Log::Debug<RankMissionsModule>(Platform::Text::Format("Activate mission {0}", IdText(data.Id)));
    // The constructor has already activated a Started or Completed mission; a second call would
    // only rebuild its condition.
    if (mission->Status().Value() == MissionStatus::Hidden) mission->Activate();
    // Stored before the collection announces it, so an observer that collects the mission at once
    // lets Retire find it.
    _missions[data.Id] = ActiveMission{mission, std::move(subscription)};
    _activeMissions.Add(std::move(mission));
}

// The id is taken by value because Retire releases the subscription whose handler holds the
// original.
void RankMissionsModule::OnMissionStatus(MissionId id, MissionStatus status) {
    if (status == MissionStatus::Collected) {
        _completedMissions.Set(_completedMissions.Value() + 1);
        Retire(id);
        RefreshActiveMissions();
    } else if (status == MissionStatus::Completed) {
        RecomputeIndications();
    }
}

void RankMissionsModule::Retire(const MissionId& id) {
    const auto found = _missions.find(id);
    if (found == _missions.end()) return;
    // Held until the end of this call: the mission may be the one whose status is being announced.
    const std::shared_ptr<Mission> mission = std::move(found->second.Mission);
    // Moved out before the erase, which would otherwise end the subscription ahead of the removal
    // from the collection.
    Platform::Rx::Subscription subscription = std::move(found->second.StatusSubscription);
    _missions.erase(found);
    _activeMissions.Remove(mission);
    subscription.Dispose();
    mission->Dispose();
}

void RankMissionsModule::RetireAll() {
    std::vector<MissionId> ids;
    // The ids are copied because Retire erases from the map, which would invalidate this loop's
    // iterator.
    for (const auto& [id, active] : _missions) ids.push_back(id);
    // One by one, not cleared: observers hear each mission that leaves (a collected one reports
    // its reward) and release what they hold of it.
    for (const auto& id : ids) Retire(id);
}

void RankMissionsModule::OnRankChanged(TypedEntities::Level rank) {
    // Cleared before the build: leftovers of the old rank would take slots, be logged as unknown
    // and count as collected. Live missions share ownership of their state, so they can still be
    // retired afterwards.
    _state->clear();
    BuildMissions(rank);
    if (auto* application = Platform::Engine::Application::TryCurrent())
        _deferredRecount.Set(application->Scheduler().Post([this] { RecomputeIndications(); }));
}

// Ready missions are counted among the live ones, but collected ones in the saved list, since they
// have left the collection by then.
void RankMissionsModule::RecomputeIndications() {
    int ready = 0;
    for (const auto& mission : _activeMissions.Items()) ready += mission->Status().Value() == MissionStatus::Completed;
    _readyToCollect.Set(ready);
    int collected = 0;
    for (const auto& saved : *_state) collected += saved && saved->Status == MissionStatus::Collected;
    _completedMissions.Set(collected);
}

}  // namespace GameLogic::Modules::Missions
