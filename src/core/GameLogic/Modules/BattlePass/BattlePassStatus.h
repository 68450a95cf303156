#pragma once

#include <memory>

#include "Balance/BattlePassData.h"
#include "Balance/MiscData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/BattlePass/IBattlePassStatus.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "PlayerState/SpecOps/SpecOpsState.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::BattlePass {

// The season. Premium, level, end time and the next free replace are written into SpecOpsState at
// every change, so a save holds the current values.
//
// A locked pass waits for the feature flag: reaching UnlockRank sets it, and the flag (set by any
// route, or already set when the world loads) starts the first season and enables the pass. A
// season ends when the world clock reaches its end time; the next one starts in the same frame
// with premium off, level 1 and a new end time.
class BattlePassStatus final : public IBattlePassStatus,
                               public Common::Updater::IUpdatable,
                               public Platform::Rx::IDisposable {
public:
    // Empty arguments are an ArgumentNullError.
    BattlePassStatus(std::shared_ptr<const Balance::SpecOpsRewardTrackConfigData> trackConfig,
                     std::shared_ptr<const Balance::BattlepassConfigData> battlepassConfig,
                     std::shared_ptr<const Balance::MiscData> misc, std::shared_ptr<Rank::IRankModule> rankModule,
                     std::shared_ptr<PlayerState::SpecOps::SpecOpsState> state,
                     std::shared_ptr<Common::ITimeProvider> timeProvider,
                     std::shared_ptr<IFeaturesModule> featuresModule);
    BattlePassStatus(const BattlePassStatus&) = delete;
    BattlePassStatus& operator=(const BattlePassStatus&) = delete;
    ~BattlePassStatus() override;

    const Platform::Rx::IReadOnlyReactiveProperty<bool>& Enabled() const override { return _enabled; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsPremium() const override { return _isPremium; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& BattlePassLevel() const override {
        return _currentLevel;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& EndTime() const override { return _endTime; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeLeft() const override { return _timeLeft; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& NextFreeReplace() const override {
        return _freeReplaceTime;
    }
    const Balance::ItemQuantity& NextRewardLevelPrice() const override { return _nextRewardLevelPrice; }
    const Platform::Rx::IObservable<Platform::Rx::Unit>& SeasonStarted() const override { return _seasonStarted; }

    void LevelUp() override;
    void ActivatePremium() override;
    void UpdateFreeReplaceTime() override;

    void Update() override;
    void Dispose() override;

private:
    void Unlock();
    void RefreshBattlePass();

    Balance::ItemQuantity _nextRewardLevelPrice;
    std::shared_ptr<PlayerState::SpecOps::SpecOpsState> _state;
    std::shared_ptr<Common::ITimeProvider> _timeProvider;
    std::shared_ptr<const Balance::SpecOpsRewardTrackConfigData> _config;
    Platform::Rx::ReactiveProperty<bool> _isPremium;
    Platform::Rx::ReactiveProperty<TypedEntities::Level> _currentLevel;
    Platform::Rx::ReactiveProperty<OptionalTime> _endTime;
    Platform::Rx::ReactiveProperty<bool> _enabled;
    Platform::Rx::ReactiveProperty<OptionalTime> _timeLeft;
    Platform::Rx::ReactiveProperty<OptionalTime> _freeReplaceTime;
    Platform::Rx::Subject<Platform::Rx::Unit> _seasonStarted;
    Platform::Rx::DisposableList _disposableList;
    bool _disposed = false;
};

}  // namespace GameLogic::Modules::BattlePass
