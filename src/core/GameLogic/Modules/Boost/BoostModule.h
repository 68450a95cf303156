#pragma once

// The ad boost over the world clock. The end time is the only saved state (Boost.EndTime, written
// at every change); the multiplier is rebuilt at every start and patched into the production
// statistics of every industry under the source ItemId::Boost, from where it reaches every
// generator of those industries.
//
// A saved end time that has already passed reads IsActive true until the first Update clears it,
// while the multiplier is already 1. AddBoostTime refreshes EndTime, IsActive and the multiplier;
// TimeLeft, Progress and CanSpeedup follow at the next Update.

#include <memory>
#include <optional>

#include "Balance/ProductionData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Boost/IBoostModule.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStats.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Stats/IStatsProcessor.h"
#include "PlayerState/Boost.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Boost {

class BoostModule final : public IBoostModule, public Platform::Rx::IDisposable, public Common::Updater::IUpdatable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using ProductionStatsProcessor = Stats::IStatsProcessor<TypedEntities::ItemId, Generators::Stats::ProductionStats>;

    // An absent BoostData gives a boost of no time (every ad adds nothing); the other arguments are
    // required (ArgumentNullError).
    BoostModule(std::shared_ptr<ProductionStatsProcessor> productionStats,
                std::shared_ptr<Industries::IIndustryModule> industryModule,
                std::shared_ptr<const Balance::BoostData> boostData, std::shared_ptr<PlayerState::Boost> boostState,
                std::shared_ptr<Common::ITimeProvider> timeProvider);
    BoostModule(const BoostModule&) = delete;
    BoostModule& operator=(const BoostModule&) = delete;
    ~BoostModule() override;

    const TypedEntities::AdPlacement& Placement() const override { return _boostData.AdPlacement; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& EndTime() const override {
        return _endTime;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeLeft() const override {
        return _timeLeft;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsActive() const override { return _isActive; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanSpeedup() const override { return _canSpeedup; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const override { return _progress; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& ProductionMultiplier() const override {
        return _productionMultiplier;
    }
    TypedEntities::TimeStamp MaxBoost() const override { return _maxBoost; }

    // End = (the running end, else now) + TimePerAd, held to now + MaxTime.
    void AddBoostTime() override;
    // Ends the boost once the world clock reaches the end time (inclusive), else refreshes the time
    // left, the progress and whether another ad fits.
    void Update() override;
    // Completes the multiplier, IsActive and EndTime and stops the write-back and the patching.
    void Dispose() override;

private:
    void TryActivate(TypedEntities::TimeStamp endTime, TypedEntities::TimeStamp now);
    void PatchIndustries(const BigDouble& multiplier);

    TypedEntities::TimeStamp _maxBoost;
    Platform::Rx::ReactiveProperty<BigDouble> _productionMultiplier;
    Platform::Rx::ReactiveProperty<bool> _isActive{false};
    Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>> _endTime{std::nullopt};
    Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>> _timeLeft{std::nullopt};
    Platform::Rx::ReactiveProperty<float> _progress{0.0f};
    Platform::Rx::ReactiveProperty<bool> _canSpeedup{false};
    std::shared_ptr<Common::ITimeProvider> _timeProvider;
    std::shared_ptr<PlayerState::Boost> _state;
    BigDouble _defaultMultiplier;
    BigDouble _activeMultiplier;
    Platform::Rx::DisposableList _disposableList;
    Balance::BoostData _boostData;
    std::shared_ptr<ProductionStatsProcessor> _statsProcessor;
    std::shared_ptr<Industries::IIndustryModule> _industries;
};

}  // namespace GameLogic::Modules::Boost
