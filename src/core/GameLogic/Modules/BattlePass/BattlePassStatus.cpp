/*
 * Runs the season's life cycle on reactive properties that are loaded from the save and then write
 * their changes back to it. The first season starts through Unlock and later ones through Update,
 * both by way of RefreshBattlePass, which resets the values before it signals SeasonStarted.
 * Update has to be called regularly, since it alone notices the end of a season and refreshes the
 * time left.
 */
#include "GameLogic/Modules/BattlePass/BattlePassStatus.h"

#include <exception>
#include <utility>

#include "Utils/Logger/Log.h"
#include "errors/NotNull.h"
#include "rx/Operators.h"

namespace GameLogic::Modules::BattlePass {

using NewLogic::TypedEntities::Features;
using Platform::NotNull;
using TypedEntities::Level;
using TypedEntities::TimeStamp;

BattlePassStatus::BattlePassStatus(std::shared_ptr<const Balance::SpecOpsRewardTrackConfigData> trackConfig,
                                   std::shared_ptr<const Balance::BattlepassConfigData> battlepassConfig,
                                   std::shared_ptr<const Balance::MiscData> misc,
                                   std::shared_ptr<Rank::IRankModule> rankModule,
                                   std::shared_ptr<PlayerState::SpecOps::SpecOpsState> state,
                                   std::shared_ptr<Common::ITimeProvider> timeProvider,
                                   std::shared_ptr<IFeaturesModule> featuresModule)
    : _state(NotNull(std::move(state), "state")),
      _timeProvider(NotNull(std::move(timeProvider), "timeProvider")),
      _config(NotNull(std::move(trackConfig), "trackConfig")) {
    NotNull(battlepassConfig, "battlepassConfig");
    NotNull(misc, "misc");
    NotNull(rankModule, "rankModule");
    NotNull(featuresModule, "featuresModule");
    _nextRewardLevelPrice = Balance::ItemQuantity(misc->HardCurrencyId, battlepassConfig->HardCurrencyPurchaseTierCost);

    // Each saved value is set before its subscription is made: subscribing delivers the current
    // value at once, and the other order would write the property's default over the save.
    _isPremium.Set(_state->IsPremium);
    _disposableList += _isPremium.Subscribe([this](bool value) { _state->IsPremium = value; });
    _currentLevel.Set(_state->BattlePassLevel);
    _disposableList += _currentLevel.Subscribe([this](Level value) { _state->BattlePassLevel = value; });
    // A running pass saved without an end time gets a full season from now.
    if (!_state->EndTime && _state->IsEnabled)
        _state->EndTime = _timeProvider->WorldTime() + TimeStamp::Day() * _config->RewardTrackDurationInDays;
    _endTime.Set(_state->EndTime);
    _disposableList += _endTime.Subscribe([this](const OptionalTime& value) { _state->EndTime = value; });
    _enabled.Set(_state->IsEnabled);
    _freeReplaceTime.Set(_state->NextFreeReplaceTime);
    _disposableList += Platform::Rx::Skip(_freeReplaceTime, 1).Subscribe(
        [this](const OptionalTime& value) { _state->NextFreeReplaceTime = value; });

    if (_enabled.Value()) return;
    // Subscribed before the rank, whose current value arrives at once: a rank already high enough
    // sets the flag during construction, and this handler then unlocks the pass.
    _disposableList += Platform::Rx::Skip(featuresModule->ActiveFeatures(), 1).Subscribe([this](Features active) {
        if ((active & Features::BattlePass) != Features::None && !_enabled.Value()) Unlock();
    });
    const Level unlockRank = battlepassConfig->UnlockRank;
    _disposableList += rankModule->Rank().Subscribe([featuresModule, unlockRank](Level rank) {
        if (rank >= unlockRank) featuresModule->Activate(Features::BattlePass);
    });
    // A save that holds the flag but not the running pass: activating a set flag changes nothing,
    // so the pass is unlocked here rather than waiting for the next change of the feature set.
    if (!_enabled.Value() && featuresModule->IsActive(Features::BattlePass)) Unlock();
}

BattlePassStatus::~BattlePassStatus() {
    try {
        Dispose();
    } catch (const std::exception& error) {
        Logic::Platform::Logger::Log::Error(error);
    }
}

void BattlePassStatus::Unlock() {
    // The season is reset before the pass is enabled, so listeners on Enabled find level 1 and an
    // end time in place.
    RefreshBattlePass();
    _state->IsEnabled = true;
    _enabled.Set(true);
}

void BattlePassStatus::RefreshBattlePass() {
    _isPremium.Set(false);
    _currentLevel.Set(Level::One());
    // Counted from now, not from the old end: a player who returns ten days after a season ended
    // still gets a full one. The next free replace time is left as it was.
    _endTime.Set(_timeProvider->WorldTime() + TimeStamp::Day() * _config->RewardTrackDurationInDays);
    _seasonStarted.OnNext(Platform::Rx::Unit{});
}

// No upper limit is kept here; BattlePassRewardsModule calls this only while a locked level is
// next.
void BattlePassStatus::LevelUp() { _currentLevel.Set(_currentLevel.Value().Next()); }

void BattlePassStatus::ActivatePremium() { _isPremium.Set(true); }

void BattlePassStatus::UpdateFreeReplaceTime() {
    if (!_isPremium.Value()) return;
    const TimeStamp now = _timeProvider->WorldTime();
    if (!(_freeReplaceTime.Value().value_or(TimeStamp::Zero()) < now)) return;
    const Platform::DateTime local = _timeProvider->Now();
    // The wait is measured on the local clock and added to the world time: at 18:30 local it is
    // 19800 seconds. A time not yet passed was refused above, and an absent one counts as zero.
    const double toMidnight = (local.Date().AddDays(1) - local).TotalSeconds();
    _freeReplaceTime.Set(now + TimeStamp(toMidnight));
}

void BattlePassStatus::Update() {
    if (_disposed || !_enabled.Value()) return;
    const TimeStamp now = _timeProvider->WorldTime();
    if (_endTime.Value() && *_endTime.Value() <= now) RefreshBattlePass();
    // Read again because RefreshBattlePass may just have moved it, so the time left belongs to the
    // new season.
    const OptionalTime end = _endTime.Value();
    _timeLeft.Set(end ? OptionalTime(*end - now) : std::nullopt);
}

// The subscriptions go first, so nothing that happens while the properties are disposed is written
// into the save.
void BattlePassStatus::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _disposableList.Dispose();
    _seasonStarted.OnCompleted();
    _isPremium.Dispose();
    _currentLevel.Dispose();
    _endTime.Dispose();
    _enabled.Dispose();
    _timeLeft.Dispose();
    _freeReplaceTime.Dispose();
}

}  // namespace GameLogic::Modules::BattlePass
