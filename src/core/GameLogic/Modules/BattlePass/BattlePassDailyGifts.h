#pragma once

#include <memory>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/Store/GiftsData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/BattlePass/IBattlePassDailyGifts.h"
#include "GameLogic/Modules/BattlePass/IBattlePassStatus.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "PlayerState/SpecOps/SpecOpsState.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::BattlePass {

// One gift over its saved state: every change of its status is written into the save.
class DailyGiftItem final : public IDailyGiftItem, public Platform::Rx::IDisposable {
public:
    DailyGiftItem(int slotIndex, Balance::Rewards::RewardData reward, Balance::ItemQuantity points,
                  std::shared_ptr<PlayerState::SpecOps::DailyGiftStatusState> state);
    DailyGiftItem(const DailyGiftItem&) = delete;
    DailyGiftItem& operator=(const DailyGiftItem&) = delete;
    ~DailyGiftItem() override { Dispose(); }

    int SlotIndex() const override { return _slotIndex; }
    const Balance::Rewards::RewardData& Reward() const override { return _reward; }
    const Balance::ItemQuantity& Points() const override { return _points; }
    const Platform::Rx::IReadOnlyReactiveProperty<PlayerState::SpecOps::DailyGiftStatus>& Status() const override {
        return _status;
    }

    const Platform::Rx::IReadOnlyReactiveProperty<IBattlePassDailyGifts::OptionalTime>& UnlockTimer() const {
        return _unlockTime;
    }
    bool IsLocked() const { return _status.Value() == PlayerState::SpecOps::DailyGiftStatus::Locked; }
    bool IsTaken() const { return _status.Value() == PlayerState::SpecOps::DailyGiftStatus::Taken; }
    void SetTaken();
    // The gift waits until `at`.
    void StartUnlock(TypedEntities::TimeStamp at);
    // The gift can be taken and waits no more.
    void Unlock();

    void Dispose() override;

private:
    int _slotIndex;
    Balance::Rewards::RewardData _reward;
    Balance::ItemQuantity _points;
    Platform::Rx::ReactiveProperty<PlayerState::SpecOps::DailyGiftStatus> _status;
    Platform::Rx::ReactiveProperty<IBattlePassDailyGifts::OptionalTime> _unlockTime;
    std::shared_ptr<PlayerState::SpecOps::DailyGiftStatusState> _state;
    Platform::Rx::DisposableList _disposableList;
};

// The daily gifts. The player's group is drawn among the groups of the current rank, in balance
// order, at position Order modulo their count. Gift 0 can be taken at once; taking a gift starts
// the next one's wait of DailyGiftsTime; taking gift 0 sets the refresh time DailyGiftResetTime
// ahead. Once every gift is taken and the refresh time has passed, the next group (Order + 1) is
// drawn. The chain lives in the save and resumes after a load.
class BattlePassDailyGifts final : public IBattlePassDailyGifts,
                                   public Platform::Rx::IDisposable,
                                   public Common::Updater::IUpdatable {
public:
    using Groups = std::vector<Balance::Store::SpecOpsDailyGifts>;

    // Empty arguments are an ArgumentNullError; absent groups are none.
    BattlePassDailyGifts(std::shared_ptr<IBattlePassStatus> status, std::shared_ptr<const Groups> gifts,
                         const std::shared_ptr<const Balance::Store::DailyGiftsConfig>& config,
                         const std::shared_ptr<const Balance::MiscData>& misc,
                         std::shared_ptr<PlayerState::SpecOps::SpecOpsDailyGiftsState> state,
                         std::shared_ptr<Rank::IRankModule> rankModule,
                         std::shared_ptr<Common::ITimeProvider> timeProvider,
                         std::shared_ptr<Rewards::IRewardApplier> rewardApplier);
    BattlePassDailyGifts(const BattlePassDailyGifts&) = delete;
    BattlePassDailyGifts& operator=(const BattlePassDailyGifts&) = delete;
    ~BattlePassDailyGifts() override { Dispose(); }

    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeForUpdate() const override {
        return _timeForUpdate;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::TimeStamp>& RefreshTime() const override {
        return _refreshTime;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<Gifts>& DailyGifts() const override { return _dailyGifts; }
    void TakeGift(int slotIndex) override;

    // Draws the first group of the current rank again.
    void InitialReset() { RefreshGifts(0); }

    void Update() override;
    void Dispose() override;

private:
    void LoadFromState();
    void RefreshGifts(int order);
    void FillGifts(const std::vector<std::shared_ptr<PlayerState::SpecOps::DailyGiftStatusState>>& states,
                   const Balance::Store::SpecOpsDailyGifts& group);
    void DisposeItems();

    std::shared_ptr<const Groups> _gifts;
    std::shared_ptr<PlayerState::SpecOps::SpecOpsDailyGiftsState> _state;
    std::shared_ptr<Common::ITimeProvider> _timeProvider;
    Platform::Rx::ReactiveProperty<Gifts> _dailyGifts;
    std::vector<std::shared_ptr<DailyGiftItem>> _currentItems;
    Platform::Rx::ReactiveProperty<TypedEntities::TimeStamp> _refreshTime{TypedEntities::TimeStamp(0.0)};
    Platform::Rx::ReactiveProperty<OptionalTime> _timeForUpdate;
    std::shared_ptr<Rank::IRankModule> _rankModule;
    std::shared_ptr<Rewards::IRewardApplier> _rewardApplier;
    TypedEntities::ItemId _tokenId;
    TypedEntities::TimeStamp _giftsTime;
    TypedEntities::TimeStamp _resetTime;
    Platform::Rx::DisposableList _disposableList;
    std::shared_ptr<IBattlePassStatus> _status;
    bool _disposed = false;
};

}  // namespace GameLogic::Modules::BattlePass
