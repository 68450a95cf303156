#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/Store/GachaData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "GameLogic/Modules/Store/IFreeGachaGenerator.h"
#include "PlayerState/Store/StoreState.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"

namespace GameLogic::Modules::Store {

// The free chest. It walks the first GachaFreeCycle record's chest ids in order (a new game starts
// at the second, wrapping to the first after the last). Up to MaxStackCount chests can be opened
// at once; each opening locks a slot until TimeBetweenGachas of world time has passed, and in each
// frame the oldest lock frees once the world clock is past it (one per frame). Opening applies a
// Gacha reward of the current chest through the reward applier, announced. The position, the
// current chest and the lock times are saved as they change, so a restart goes on as it was.
//
// A balance without the free-chest tables (no GachaFreeCycle record or no FreeGachaData) has no
// free chest: no slot, nothing to take.
class FreeGachaGenerator final : public IFreeGachaGenerator,
                                 public Platform::Rx::IDisposable,
                                 public Common::Updater::IUpdatable {
public:
    // A cycle record without chests, or no MiscData, is an InvalidOperationError; no store state an
    // ArgumentNullError. A store state without the free-chest record gets a new one (logged).
    FreeGachaGenerator(std::shared_ptr<Common::ITimeProvider> timeProvider,
                       std::shared_ptr<const Balance::Store::FreeGachaData> balance,
                       std::shared_ptr<const std::vector<Balance::Store::GachaFreeCycleData>> cycle,
                       std::shared_ptr<PlayerState::Store::StoreState> storeState,
                       std::shared_ptr<Rewards::IRewardApplier> rewardApplier,
                       std::shared_ptr<const std::vector<Balance::Store::GachaScriptData>> gachaScripts,
                       std::shared_ptr<const Balance::MiscData> miscData);
    FreeGachaGenerator(const FreeGachaGenerator&) = delete;
    FreeGachaGenerator& operator=(const FreeGachaGenerator&) = delete;

    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Price>& Price() const override { return _price; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeToNext()
        const override {
        return _timeToNext;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::ItemId>& Current() const override { return _current; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& AvailableCount() const override { return _availableCount; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanTake() const override { return _canTake; }

    // A failure of the chest (an unknown chest id) leaves the cycle and the slots as they were.
    bool Take() override;
    // Without a gacha script for the cycle record's ScriptId, a KeyNotFoundError
    // "No Gacha script with id {id}" and nothing changes.
    void ReplaceGachaToScript() override;

    // Frees the oldest lock once the world clock is past it, then updates TimeToNext.
    void Update() override;
    // Completes the reactive values (all but Price).
    void Dispose() override;

private:
    void SetNext();
    void SaveLockTimes();
    void RefreshStatus();
    TypedEntities::Price AdPrice() const;

    Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>> _timeToNext;
    Platform::Rx::ReactiveProperty<TypedEntities::ItemId> _current;
    Platform::Rx::ReactiveProperty<int> _availableCount;
    Platform::Rx::ReactiveProperty<bool> _canTake;
    Platform::Rx::ReactiveProperty<TypedEntities::Price> _price;
    std::shared_ptr<Common::ITimeProvider> _timeProvider;
    std::shared_ptr<PlayerState::Store::FreeGachaStoreState> _state;
    Balance::Store::FreeGachaData _balance;
    std::vector<TypedEntities::ItemId> _cycle;
    TypedEntities::ItemId _tutorialScript;
    std::deque<TypedEntities::TimeStamp> _unlockTimes;
    std::shared_ptr<Rewards::IRewardApplier> _rewardApplier;
    std::optional<Balance::Store::GachaScriptData> _scriptIdMimic;
    TypedEntities::ItemId _currentChest;
    std::shared_ptr<const Balance::MiscData> _miscData;
};

}  // namespace GameLogic::Modules::Store
