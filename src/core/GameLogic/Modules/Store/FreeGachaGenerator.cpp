/*
 * Runs the free chest as a position in a cycle plus a queue of unlock times, both written through
 * to the shared save record. Take applies the reward, moves the cycle on and queues a lock;
 * Update, called each frame, takes expired locks off the front. RefreshStatus derives the
 * published slot count and CanTake from the queue length, so it must follow every change to the
 * queue. The chest that is opened is kept apart from the chest that is shown, because the scripted
 * chest appears as another one.
 */
#include "GameLogic/Modules/Store/FreeGachaGenerator.h"

#include <algorithm>
#include <utility>

#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/Log.h"

namespace GameLogic::Modules::Store {

using TypedEntities::ItemId;
using TypedEntities::TimeStamp;

FreeGachaGenerator::FreeGachaGenerator(std::shared_ptr<Common::ITimeProvider> timeProvider,
                                       std::shared_ptr<const Balance::Store::FreeGachaData> balance,
                                       std::shared_ptr<const std::vector<Balance::Store::GachaFreeCycleData>> cycle,
                                       std::shared_ptr<PlayerState::Store::StoreState> storeState,
                                       std::shared_ptr<Rewards::IRewardApplier> rewardApplier,
                                       std::shared_ptr<const std::vector<Balance::Store::GachaScriptData>> gachaScripts,
                                       std::shared_ptr<const Balance::MiscData> miscData)
    : _timeProvider(Platform::NotNull(std::move(timeProvider), "timeProvider")),
      _rewardApplier(Platform::NotNull(std::move(rewardApplier), "rewardApplier")),
      _miscData(std::move(miscData)) {
    Platform::NotNull(storeState, "storeState");
    Balance::RequireMiscBalance(_miscData.get());
    _price.Set(AdPrice());

    // Only the first cycle record counts; its ScriptId also selects the script looked up below.
    if (cycle && !cycle->empty()) {
        _cycle = cycle->front().Cycle;
        _tutorialScript = cycle->front().ScriptId;
        if (_cycle.empty()) throw Platform::InvalidOperationError("The free-chest cycle GachaFreeCycle[0] has no chest");
    }
    // Without either table the world has no free chest: the stack stays at no slot.
    if (balance && !_cycle.empty()) _balance = *balance;
    if (gachaScripts) {
        const auto found = std::find_if(gachaScripts->begin(), gachaScripts->end(),
                                        [this](const auto& script) { return script.GachaId == _tutorialScript; });
        if (found != gachaScripts->end()) _scriptIdMimic = *found;
    }

    if (!storeState->FreeGachaStoreState) {
        Platform::Log::Warning("The saved store state has no free-chest record; a new one is made");
        storeState->FreeGachaStoreState = std::make_shared<PlayerState::Store::FreeGachaStoreState>();
    }
    // The record is shared with the store state, so later writes to _state land directly in the
    // save.
    _state = storeState->FreeGachaStoreState;
    // A saved chest is restored as it is, without advancing the position; SetNext here would skip
    // a chest at every start.
    if (_state->Current) {
        _currentChest = *_state->Current;
        _current.Set(_currentChest);
        _unlockTimes.assign(_state->LockTimes.begin(), _state->LockTimes.end());
    } else if (!_cycle.empty()) {
        SetNext();
    }
    RefreshStatus();
}

TypedEntities::Price FreeGachaGenerator::AdPrice() const {
    return TypedEntities::Price(std::nullopt, std::nullopt, _miscData->FreeGachaAdId);
}

void FreeGachaGenerator::SetNext() {
    // With three chests, index 1 gives 2, and 2 gives 3, which wraps to 0. A saved index of 7 also
    // gives 0.
    int next = _state->Index + 1;
    // A saved position outside the cycle (a changed balance or a damaged save) starts it again.
    if (next < 0 || next >= static_cast<int>(_cycle.size())) next = 0;
    _state->Index = next;
    _price.Set(AdPrice());
    _currentChest = _cycle[static_cast<std::size_t>(next)];
    _current.Set(_currentChest);
    _state->Current = _currentChest;
}

bool FreeGachaGenerator::Take() {
    if (!_canTake.Value()) return false;
    // The reward names _currentChest and not the published value, which may be the imitated chest.
    // It must come before SetNext, which overwrites _currentChest.
    _rewardApplier->ApplyReward(
        Balance::Rewards::RewardData{Balance::Rewards::RewardType::Gacha, _currentChest.ToString(),
                                     Scripts::Utils::MathUtils::BigDouble::One},
        true);
    SetNext();
    // New locks go to the back, so the front is the oldest. Opening at 100 with a wait of 50
    // queues 150.
    _unlockTimes.push_back(_timeProvider->WorldTime() + _balance.TimeBetweenGachas);
    SaveLockTimes();
    RefreshStatus();
    return true;
}

void FreeGachaGenerator::ReplaceGachaToScript() {
    if (!_scriptIdMimic) throw Platform::KeyNotFoundError("No Gacha script with id " + _tutorialScript.ToString());
    // The index is left alone: if the script replaces the chest at position 1, taking it moves the
    // cycle to 2.
    _currentChest = _tutorialScript;
    _state->Current = _tutorialScript;
    _current.Set(_scriptIdMimic->MimicGachaId);
    _price.Set(TypedEntities::Price());
}

void FreeGachaGenerator::Update() {
    const TimeStamp now = _timeProvider->WorldTime();
    // The comparison is strict: a lock for 150 still holds at exactly 150. Three expired locks
    // need three calls to clear.
    if (!_unlockTimes.empty() && _unlockTimes.front() < now) {
        _unlockTimes.pop_front();
        SaveLockTimes();
        RefreshStatus();
    }
    _timeToNext.Set(_unlockTimes.empty() ? std::nullopt : std::optional<TimeStamp>(_unlockTimes.front() - now));
}

void FreeGachaGenerator::SaveLockTimes() { _state->LockTimes.assign(_unlockTimes.begin(), _unlockTimes.end()); }

void FreeGachaGenerator::RefreshStatus() {
    const int locks = static_cast<int>(_unlockTimes.size());
    // One lock with a maximum of 3 leaves 2. If the save holds more locks than the maximum, such
    // as 3 against 2, this publishes -1 and CanTake is false.
    _availableCount.Set(_balance.MaxStackCount - locks);
    _canTake.Set(locks < _balance.MaxStackCount);
}

void FreeGachaGenerator::Dispose() {
    _current.Dispose();
    _availableCount.Dispose();
    _canTake.Dispose();
    _timeToNext.Dispose();
}

}  // namespace GameLogic::Modules::Store
