/*
 * Runs one mission slot on its saved entry: the constructor arms the countdown, each Update either
 * refreshes the time and price or unlocks, and Replace passes the slot's id back through the
 * callback. UnlockNow clears the saved activation time and the cached _unlockTime together, so the
 * countdown and the save agree.
 */
#include "GameLogic/Modules/BattlePass/BattlePassMission.h"

#include <utility>

#include "errors/NotNull.h"

namespace GameLogic::Modules::BattlePass {

using Platform::NotNull;
using TypedEntities::TimeStamp;

BattlePassMission::BattlePassMission(std::shared_ptr<PlayerState::SpecOps::SpecOpsMissionStateData> state,
                                     std::shared_ptr<Missions::Mission> mission,
                                     std::shared_ptr<const IUnlockPriceCalculator> unlockPriceCalculator,
                                     ReplaceCallback onReplace, const Common::ITimeProvider& timeProvider)
    : _state(NotNull(std::move(state), "state")),
      _onReplace(std::move(onReplace)),
      _unlockTime(_state->ActivationTime),
      _points(_state->PointsReward),
      _mission(NotNull(std::move(mission), "mission")),
      _unlockPriceCalculator(NotNull(std::move(unlockPriceCalculator), "unlockPriceCalculator")) {
    const TimeStamp now = timeProvider.WorldTime();
    // Set even when negative, because Update unlocks only while this holds a value. With an
    // activation time of 100 and now at 150 it becomes -50, so the Update below activates the
    // mission and then empties it.
    _timeToUnlock.Set(_unlockTime - now);
    Update(now);
}

void BattlePassMission::Replace() {
    // The module puts a new slot in this one's place and disposes this one meanwhile.
    const ReplaceCallback onReplace = _onReplace;
    const TypedEntities::MissionId id = _mission->Id();
    if (onReplace) onReplace(id, true);
}

void BattlePassMission::UnlockNow() {
    _state->ActivationTime = TimeStamp::Zero();
    _mission->Activate();
    _unlockTime = TimeStamp::Zero();
}

void BattlePassMission::Update(TimeStamp now) {
    const TimeStamp left = _unlockTime - now;
    if (left > TimeStamp::Zero()) {
        _timeToUnlock.Set(left);
        _unlockPrice.Set(_unlockPriceCalculator->GetUnlockPrice(left));
    } else if (_timeToUnlock.Value()) {
        // Runs once per countdown: the emptied value keeps later updates from activating again.
        UnlockNow();
        _timeToUnlock.Set(std::nullopt);
    }
}

void BattlePassMission::Dispose() {
    _onReplace = nullptr;
    _mission->Dispose();
}

}  // namespace GameLogic::Modules::BattlePass
