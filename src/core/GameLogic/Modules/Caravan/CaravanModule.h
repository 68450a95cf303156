#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Balance/AirDrop/CaravanData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Caravan/Caravan.h"
#include "GameLogic/Modules/Caravan/ICaravanModule.h"
#include "GameLogic/Modules/Caravan/ICaravanRewardCalculator.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "Utils/Random/IRandomProvider.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"

namespace GameLogic::Modules::Caravan {

// Schedules the air drops on the world clock while the Caravans feature is unlocked: the first
// StartupDelay after the first unlocked frame, then every interval, which grows by the multiplier
// with each air drop collected and is shortened by the variance fraction on half of the draws. Each
// air drop is one kind drawn by weight among those with a non-zero cap, shown for CaravanDuration,
// priced by a rewarded ad when the kind asks for one. Nothing of it is saved: each world load starts
// afresh. Pausing (the tutorial) holds the schedule: the pause's length is added to both times.
class CaravanModule final : public ICaravanModule,
                            public Platform::Rx::IDisposable,
                            public Common::Updater::IUpdatable {
public:
    // A config list without a record is an ArgumentError; empty arguments an ArgumentNullError.
    CaravanModule(std::shared_ptr<ICaravanRewardCalculator> caravanRewardCalculator,
                  std::vector<Balance::AirDrop::CaravanData> caravans,
                  const std::vector<Balance::AirDrop::CaravanConfigData>& caravanConfig,
                  std::shared_ptr<Rewards::IRewardApplier> rewardApplier,
                  std::shared_ptr<Common::ITimeProvider> timeProvider,
                  std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus,
                  std::shared_ptr<IFeaturesModule> featuresModule,
                  std::shared_ptr<Utils::Random::IRandomProvider> randomProvider);
    CaravanModule(const CaravanModule&) = delete;
    CaravanModule& operator=(const CaravanModule&) = delete;

    const Platform::Rx::IReadOnlyReactiveProperty<float>& CaravanProgress() const override { return _caravanProgress; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::TimeStamp>& EnableTime() const override {
        return _enableTime;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CaravanEnable() const override { return _caravanEnable; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::shared_ptr<ICaravan>>& Caravan() const override {
        return _currentAirDrop;
    }
    const TypedEntities::Price& CaravanPrice() const override { return _caravanPrice; }
    std::shared_ptr<ICaravan> GetAirDropReward(int id) const override;
    void TakeReward(const Balance::ItemQuantity& reward) override;
    void CancelAirDrop() override;
    void SetPaused(bool isPaused) override;

    void Update() override;
    void Dispose() override;

private:
    TypedEntities::TimeStamp CalculateInterval();
    void ShowAirDrop();

    TypedEntities::Price _caravanPrice;
    std::shared_ptr<Common::ITimeProvider> _timeProvider;
    Balance::AirDrop::CaravanConfigData _caravanConfig;
    std::shared_ptr<ICaravanRewardCalculator> _caravanRewardCalculator;
    std::shared_ptr<Rewards::IRewardApplier> _rewardApplier;
    std::vector<std::shared_ptr<Modules::Caravan::Caravan>> _airDropRewards;
    Platform::Rx::ReactiveProperty<std::shared_ptr<ICaravan>> _currentAirDrop;
    Platform::Rx::ReactiveProperty<bool> _caravanEnable;
    Platform::Rx::ReactiveProperty<TypedEntities::TimeStamp> _enableTime;
    Platform::Rx::ReactiveProperty<float> _caravanProgress;
    std::optional<TypedEntities::TimeStamp> _endTime;
    std::optional<TypedEntities::TimeStamp> _nextTime;
    int _caravanCollected = 1;
    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;
    std::shared_ptr<IFeaturesModule> _featuresModule;
    std::shared_ptr<Utils::Random::IRandomProvider> _randomProvider;
    std::optional<TypedEntities::TimeStamp> _pausedAt;  // world time the pause began
};

}  // namespace GameLogic::Modules::Caravan
