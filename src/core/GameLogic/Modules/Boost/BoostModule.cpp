/*
 * Runs a timed production multiplier that ads extend and the world clock ends. The constructor
 * restores the boost from the saved end time, then subscribes, so later changes flow to the save
 * and to the industries. Expiry is noticed only in Update, which has to be called repeatedly for
 * the boost to end.
 */
#include "GameLogic/Modules/Boost/BoostModule.h"

#include <string>
#include <utility>

#include "errors/Error.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::Boost {

using TypedEntities::TimeStamp;

namespace {
using Platform::NotNull;
}  // namespace

BoostModule::BoostModule(std::shared_ptr<ProductionStatsProcessor> productionStats,
                         std::shared_ptr<Industries::IIndustryModule> industryModule,
                         std::shared_ptr<const Balance::BoostData> boostData, std::shared_ptr<PlayerState::Boost> boostState,
                         std::shared_ptr<Common::ITimeProvider> timeProvider)
    : _productionMultiplier(BigDouble(1.0)),
      _timeProvider(NotNull(std::move(timeProvider), "timeProvider")),
      _state(NotNull(std::move(boostState), "boostState")),
      _defaultMultiplier(1.0),
      _activeMultiplier(BigDouble(1.0) * BigDouble(2.0)),
      _boostData(boostData ? *boostData : Balance::BoostData{}),
      _statsProcessor(NotNull(std::move(productionStats), "productionStats")),
      _industries(NotNull(std::move(industryModule), "industryModule")) {
    _isActive.Set(_state->EndTime.has_value());
    _maxBoost = _boostData.MaxTime;
    TryActivate(_state->EndTime.value_or(TimeStamp::Zero()), _timeProvider->WorldTime());
    _endTime.Set(_state->EndTime);
    // Subscribed only after the saved end time is loaded: the first delivery would otherwise write
    // the initial empty value over the save.
    _disposableList += _endTime.Subscribe([this](const std::optional<TimeStamp>& endTime) { _state->EndTime = endTime; });
    // The multiplier is already restored here, so the first delivery patches the industries with 2
    // for a running boost and 1 otherwise.
    _disposableList += _productionMultiplier.Subscribe([this](const BigDouble& multiplier) { PatchIndustries(multiplier); });
}

// The callbacks capture this and use members that are destroyed before the subscription list, so
// the subscriptions must end here.
BoostModule::~BoostModule() { _disposableList.Dispose(); }

void BoostModule::TryActivate(TimeStamp endTime, TimeStamp now) {
    if (endTime > now) {
        _isActive.Set(true);
        _productionMultiplier.Set(_activeMultiplier);
    }
}

void BoostModule::PatchIndustries(const BigDouble& multiplier) {
    // Starting from the default statistics leaves everything but the payout multiplier neutral in
    // this patch.
    auto stats = Generators::Stats::ProductionStats::Default;
    stats.PayoutMultiplier = multiplier;
    for (const auto& industry : _industries->Industries())
        _statsProcessor->PatchStats(industry, TypedEntities::ItemId::Boost(), stats);
}

void BoostModule::AddBoostTime() {
    const TimeStamp now = _timeProvider->WorldTime();
    TimeStamp end = _endTime.Value().value_or(now) + _boostData.TimePerAd;
    // The cap counts from now, not from the old end: with 8 hours left, 4 per ad and a maximum of
    // 10, the sum of 12 is cut to 10.
    if (end > now + _boostData.MaxTime) end = now + _boostData.MaxTime;
    _endTime.Set(end);
    TryActivate(end, now);
}

void BoostModule::Update() {
    const TimeStamp now = _timeProvider->WorldTime();
    const auto& endTime = _endTime.Value();
    if (endTime && *endTime <= now) {
        _isActive.Set(false);
        // This also clears the saved end time through the subscription, so the next start finds no
        // boost.
        _endTime.Set(std::nullopt);
        _productionMultiplier.Set(_defaultMultiplier);
        _progress.Set(0.0f);
        _timeLeft.Set(std::nullopt);
    } else if (endTime) {
        const TimeStamp left = *endTime - now;
        // With no cap configured a running boost shows as full rather than as an endless ratio.
        _progress.Set(_boostData.MaxTime > TimeStamp::Zero() ? static_cast<float>(left / _boostData.MaxTime) : 1.0f);
        _timeLeft.Set(left);
    } else {
        _progress.Set(0.0f);
        _timeLeft.Set(std::nullopt);
    }
    const auto& timeLeft = _timeLeft.Value();
    // Uses the time left set just above. True when a whole ad fits under the cap: with a maximum
    // of 10 hours and 4 per ad, 6 hours left allow it and 7 do not.
    _canSpeedup.Set(!timeLeft || _boostData.MaxTime - *timeLeft >= _boostData.TimePerAd);
}

void BoostModule::Dispose() {
    // The write-back and patching stop before the properties they listen to are disposed.
    _disposableList.Dispose();
    _productionMultiplier.Dispose();
    _isActive.Dispose();
    _endTime.Dispose();
}

}  // namespace GameLogic::Modules::Boost
