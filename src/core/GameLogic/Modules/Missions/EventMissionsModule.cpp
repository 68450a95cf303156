/*
 * Keeps a limited number of event missions running and replaces each collected one with the next
 * hidden one. The saved states in _state are the source of truth: their order decides which
 * mission comes next, and the published counts are recomputed from them. Status changes come back
 * through OnMissionStatus, which frees the slot, refills and then refreshes the counts.
 * _missionSubscriptions owns the link to each live mission, so Dispose must cut those links before
 * the module goes away.
 */
#include "GameLogic/Modules/Missions/EventMissionsModule.h"

#include <algorithm>
#include <string>
#include <utility>

#include "errors/Error.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::Missions {

using PlayerState::Missions::MissionStateData;
using PlayerState::Missions::MissionStatus;
using TypedEntities::MissionId;

namespace {
using Platform::NotNull;

// Used for error messages only; an id without a value becomes empty text.
std::string IdText(const MissionId& id) { return id.Value().value_or(""); }
}  // namespace

EventMissionsModule::EventMissionsModule(std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> conditions,
                                         std::shared_ptr<const std::vector<Balance::MissionData>> balance,
                                         std::shared_ptr<PlayerState::Missions::MissionsStorage> state,
                                         std::shared_ptr<Rank::IRankModule> rank,
                                         std::shared_ptr<Rewards::IRewardApplier> rewardsApplier,
                                         std::shared_ptr<const std::vector<Balance::RankData>> ranks)
    : _conditions(NotNull(std::move(conditions), "conditions")),
      _balance(std::move(balance)),
      _state(NotNull(std::move(state), "state")),
      _rank(NotNull(std::move(rank), "rank")),
      _rewardsApplier(NotNull(std::move(rewardsApplier), "rewardsApplier")),
      _ranks(std::move(ranks)) {
    // A null balance is accepted and leaves the map empty. The map stores pointers into the
    // vector, which stay valid because _balance keeps that vector alive.
    if (_balance) {
        for (const auto& data : *_balance) {
            if (!data.Id.Value() || _missionsMap.contains(data.Id))
                throw Platform::ArgumentError("An item with the same key has already been added. Key: " + IdText(data.Id));
            _missionsMap.emplace(data.Id, &data);
        }
    }

    _disposableList += _rank->Rank().Subscribe([this](const TypedEntities::Level& rank) {
        // The missions that the ranks reached so far needed.
        int ignored = 0;
        // A level of zero or below counts as no rank reached, and the sum stops at the end of the
        // table. With Missions of 3, 5 and 4, level 2 gives 3 + 5 = 8 and level 7 gives 12.
        const std::size_t reached = rank.Value() > 0 ? static_cast<std::size_t>(rank.Value()) : 0;
        if (_ranks) {
            for (std::size_t i = 0; i < std::min(reached, _ranks->size()); ++i) ignored += (*_ranks)[i].Missions;
        }
        _ignoredMissions = ignored;
    });

    // Only an empty storage is seeded, in balance order; otherwise the saved states and their
    // order are kept.
    if (_state->empty() && _balance) {
        for (const auto& data : *_balance)
            _state->push_back(std::make_shared<MissionStateData>(MissionStateData{data.Id, MissionStatus::Hidden, {}}));
    }

    // A copy: creating missions runs their handlers, which must not disturb the walk.
    const std::vector<std::shared_ptr<MissionStateData>> states(_state->begin(), _state->end());
    // Running missions are restored before FillUpToLimit so that they take their slots first. With
    // a limit of 3 and one restored, at most two more are started; restored missions above the
    // limit are kept.
    for (const auto& saved : states) {
        if (saved && (saved->Status == MissionStatus::Started || saved->Status == MissionStatus::Completed))
            _activeMissions.Add(CreateMission(saved));
    }
    FillUpToLimit();
    RecomputeView();
}

EventMissionsModule::~EventMissionsModule() { Dispose(); }

// Also called by the destructor. Clearing the map at the end leaves a second call no missions to
// dispose.
void EventMissionsModule::Dispose() {
    _disposableList.Dispose();
    for (auto& [id, active] : _missionSubscriptions) {
        active.StatusSubscription.Dispose();
        active.Mission->Dispose();
    }
    _missionSubscriptions.clear();
}

std::shared_ptr<Mission> EventMissionsModule::CreateMission(const std::shared_ptr<MissionStateData>& state) {
    const auto found = state->Id.Value() ? _missionsMap.find(state->Id) : _missionsMap.end();
    // A state without an id, or with one the balance does not hold, stops here with an error.
    if (found == _missionsMap.end())
        throw Platform::KeyNotFoundError("The given key '" + IdText(state->Id) + "' was not present in the dictionary.");
    auto mission = std::make_shared<Mission>(*found->second, state, _conditions, _rewardsApplier);
    auto subscription = mission->Status().Subscribe(
        [this, id = state->Id](const MissionStatus& status) { OnMissionStatus(id, status); });
    _missionSubscriptions[state->Id] = ActiveMission{mission, std::move(subscription)};
    return mission;
}

void EventMissionsModule::OnMissionStatus(MissionId id, MissionStatus status) {
    if (status == MissionStatus::Hidden) return;
    // The collected mission must leave _activeMissions before FillUpToLimit runs. With a limit of
    // 3 and three active, removal brings the count to 2 and the refill starts one more.
    if (status == MissionStatus::Collected) {
        const auto found = _missionSubscriptions.find(id);
        if (found != _missionSubscriptions.end()) {
            // Held until the end of this call: it is the mission whose status is being announced.
            const std::shared_ptr<Mission> mission = std::move(found->second.Mission);
            Platform::Rx::Subscription subscription = std::move(found->second.StatusSubscription);
            // The mission and its subscription are moved out first, as erasing the entry would
            // otherwise destroy them while they are still needed below.
            _missionSubscriptions.erase(found);
            subscription.Dispose();
            _activeMissions.Remove(mission);
            mission->Dispose();
        }
        FillUpToLimit();
    }
    RecomputeView();
}

void EventMissionsModule::FillUpToLimit() {
    // The limit is read again on each pass. A negative one is raised to 0 before the cast, as it
    // would otherwise turn into a huge unsigned number and start every hidden mission.
    while (_activeMissions.Count() < static_cast<std::size_t>(std::max(0, _rank->ActiveMissionsLimit().Value()))) {
        const auto next = std::find_if(_state->begin(), _state->end(), [](const std::shared_ptr<MissionStateData>& saved) {
            return saved && saved->Status == MissionStatus::Hidden;
        });
        if (next == _state->end()) return;
        auto mission = CreateMission(*next);
        mission->Activate();
        _activeMissions.Add(std::move(mission));
    }
}

void EventMissionsModule::RecomputeView() {
    int ready = 0;
    int collected = 0;
    for (const auto& saved : *_state) {
        if (!saved) continue;
        ready += saved->Status == MissionStatus::Completed;
        collected += saved->Status == MissionStatus::Collected;
    }
    _readyToCollect.Set(ready);
    // Missions of ranks already reached are taken off, leaving progress within the current rank:
    // 10 collected with 8 ignored gives 2.
    _completedMissions.Set(collected - _ignoredMissions);
}

}  // namespace GameLogic::Modules::Missions
