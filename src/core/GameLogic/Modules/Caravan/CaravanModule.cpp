/*
 * Runs the air-drop schedule from Update, which compares two world times, the next appearance and
 * the end of the current show, with the clock. When an appearance is due it plans the following
 * one, opens the offer and lets ShowAirDrop draw a kind, price it and compute its reward.
 * TakeReward closes the offer and reports the collection on the message bus, while CancelAirDrop
 * clears the kind as well. SetPaused works by shifting both times.
 */
#include "GameLogic/Modules/Caravan/CaravanModule.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "GameLogic/Modules/Caravan/CaravanRewardMessage.h"
#include "Utils/CollectionExt.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "Utils/Logger/Log.h"

namespace GameLogic::Modules::Caravan {

using TypedEntities::TimeStamp;

namespace {
// Only the first record counts. The reference points into the caller's list, so the constructor
// copies the record into its own field.
const Balance::AirDrop::CaravanConfigData& FirstConfig(const std::vector<Balance::AirDrop::CaravanConfigData>& config) {
    if (config.empty()) throw Platform::ArgumentError("The caravan config holds no record");
    return config.front();
}
}  // namespace

CaravanModule::CaravanModule(std::shared_ptr<ICaravanRewardCalculator> caravanRewardCalculator,
                             std::vector<Balance::AirDrop::CaravanData> caravans,
                             const std::vector<Balance::AirDrop::CaravanConfigData>& caravanConfig,
                             std::shared_ptr<Rewards::IRewardApplier> rewardApplier,
                             std::shared_ptr<Common::ITimeProvider> timeProvider,
                             std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus,
                             std::shared_ptr<IFeaturesModule> featuresModule,
                             std::shared_ptr<Utils::Random::IRandomProvider> randomProvider)
    : _timeProvider(Platform::NotNull(std::move(timeProvider), "timeProvider")),
      _caravanConfig(FirstConfig(caravanConfig)),
      _caravanRewardCalculator(Platform::NotNull(std::move(caravanRewardCalculator), "caravanRewardCalculator")),
      _rewardApplier(Platform::NotNull(std::move(rewardApplier), "rewardApplier")),
      _messageBus(Platform::NotNull(std::move(messageBus), "messageBus")),
      _featuresModule(Platform::NotNull(std::move(featuresModule), "featuresModule")),
      _randomProvider(Platform::NotNull(std::move(randomProvider), "randomProvider")) {
    _airDropRewards.reserve(caravans.size());
    // The name is qualified because inside this class plain Caravan means the member function
    // Caravan().
    for (auto& data : caravans) _airDropRewards.push_back(std::make_shared<Modules::Caravan::Caravan>(std::move(data)));
}

// Searches all kinds, also those with a count of 0. If ids repeat, the first in balance order
// wins.
std::shared_ptr<ICaravan> CaravanModule::GetAirDropReward(int id) const {
    for (const auto& kind : _airDropRewards) {
        if (kind->Id() == id) return kind;
    }
    return nullptr;
}

void CaravanModule::Update() {
    // Returning here leaves the published progress and time left as they were, so they stand still
    // during a pause.
    if (_pausedAt || !_featuresModule->IsActive(NewLogic::TypedEntities::Features::Caravans)) return;
    const TimeStamp now = _timeProvider->WorldTime();
    if (!_nextTime) _nextTime = now + _caravanConfig.StartupDelay;
    if (*_nextTime <= now) {
        // Both times count from this frame, not from the moment that was due, so a long gap
        // between frames brings one air drop rather than a burst. The interval runs from
        // appearance to appearance and is fixed now: collecting this air drop lengthens only the
        // interval drawn after it.
        _nextTime = now + CalculateInterval();
        _endTime = now + _caravanConfig.CaravanDuration;
        _caravanEnable.Set(true);
        ShowAirDrop();
    }
    // Must come before the progress is computed, so that the frame in which the show ends already
    // publishes 0. A collected air drop also stays in Caravan() until this point.
    if (_endTime && *_endTime <= now) CancelAirDrop();
    // With a duration of 30 and 12 left the progress is 0.4; once the offer is closed it is 0.
    _caravanProgress.Set(_caravanEnable.Value() && _endTime
                             ? static_cast<float>((*_endTime - now) / _caravanConfig.CaravanDuration)
                             : 0.0f);
    if (_endTime) _enableTime.Set(*_endTime - now);
}

TimeStamp CaravanModule::CalculateInterval() {
    // The collected count starts at 1, so even the first interval is multiplied once. With base
    // 100, multiplier 1.5 and variance 0.2 it is 150, or 120 when shortened; after one collection,
    // 225 or 180.
    const double growth =
        std::pow(_caravanConfig.CaravanIntervalMultiplier.ToDouble(), static_cast<double>(_caravanCollected));
    // -1 or 0: the interval is either the full value or shortened by the variance fraction.
    const int sign = _randomProvider->Range(-1, 1) < 0 ? -1 : 0;
    return _caravanConfig.CaravanBaseInterval * growth *
           (1.0 + _caravanConfig.CaravanIntervalVariance.ToDouble() * sign);
}

void CaravanModule::ShowAirDrop() {
    std::vector<std::shared_ptr<Modules::Caravan::Caravan>> candidates;
    // The count is set at construction and not lowered by a showing, so it acts as a switch: kinds
    // with 1 and with 5 are equally eligible, and only the weight sets them apart.
    std::copy_if(_airDropRewards.begin(), _airDropRewards.end(), std::back_inserter(candidates),
                 [](const auto& kind) { return kind->CurrentAirDropCount() != 0; });
    if (candidates.empty()) return;
    auto kind = Utils::CollectionExt::WeightedRandomInList(
        candidates, [](const auto& candidate) { return candidate->Weight(); }, *_randomProvider);
    _caravanPrice = kind->IsAdsReward() ? TypedEntities::Price(std::nullopt, std::nullopt, _caravanConfig.AdPlacement)
                                        : TypedEntities::Price();
    // Price and amount are in place before the kind is published, so a subscriber to Caravan()
    // reads the values of the new air drop.
    kind->SetRewardAmount(_caravanRewardCalculator->Calculate(*kind));
    _currentAirDrop.Set(std::move(kind));
}

void CaravanModule::TakeReward(const Balance::ItemQuantity& reward) {
    // Only the air drop on offer pays, and only once: an ad that ends after the air drop has gone,
    // or a second tap, must not pay again.
    if (!_caravanEnable.Value() || !_currentAirDrop.Value()) {
        Logic::Platform::Logger::Log::Debug<CaravanModule>("No air drop is on offer: its reward is not paid");
        return;
    }
    _rewardApplier->ApplyReward(reward, true);
    ++_caravanCollected;
    // Closed before the message goes out, so a handler that calls TakeReward again is turned away
    // by the check above.
    _caravanEnable.Set(false);
    _messageBus->Fire(CaravanRewardMessage{reward});
}

// Leaves the schedule and the collected count alone: the next air drop comes when it was planned,
// after an unchanged interval.
void CaravanModule::CancelAirDrop() {
    _currentAirDrop.Set(nullptr);
    _caravanEnable.Set(false);
}

void CaravanModule::SetPaused(bool isPaused) {
    const TimeStamp now = _timeProvider->WorldTime();
    if (isPaused) {
        // A repeated pause keeps the first start, so the whole pause is counted.
        if (!_pausedAt) _pausedAt = now;
        return;
    }
    if (!_pausedAt) return;
    // Paused at 100 with the end at 120 and resumed at 160, the end moves by 60 to 180, which
    // again leaves 20.
    const TimeStamp paused = now - *_pausedAt;
    _pausedAt.reset();
    if (_nextTime) _nextTime = *_nextTime + paused;
    if (_endTime) _endTime = *_endTime + paused;
}

void CaravanModule::Dispose() { _currentAirDrop.Dispose(); }

}  // namespace GameLogic::Modules::Caravan
