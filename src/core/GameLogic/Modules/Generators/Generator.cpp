/*
 * Turns elapsed world time into payouts for one generator. Subscriptions made in the constructor
 * recompute the cycle time, the payout per cycle and the payout per second when statistics or the
 * owned count change. Update compares the world clock with the start and end kept in the shared
 * status and pays through Complete. Complete clears the cycle, so a caller that wants production
 * to go on must write a new start and end afterwards. An engaged _stoppedAt marks the stopped
 * clock; it must change before the cycle time is published, because the handlers that run then
 * consult it.
 */
#include "GameLogic/Modules/Generators/Generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "GameLogic/Modules/Generators/GeneratorAmountChange.h"
#include "Utils/Logger/Log.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "rx/Operators.h"
#include "text/Format.h"

namespace GameLogic::Modules::Generators {

namespace {
using Platform::NotNull;
}  // namespace

Generator::Generator(Balance::GeneratorData generatorData, std::shared_ptr<Resource::IResourceModule> resources,
                     std::shared_ptr<Stats::GeneratorStatus> status, std::shared_ptr<const Balance::MiscData> miscData,
                     std::shared_ptr<IGeneratorCalculator> calculator,
                     std::shared_ptr<Common::ITimeProvider> timeProvider,
                     std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus)
    : _generatorData(std::move(generatorData)),
      _baseProduction(_generatorData.Generate),
      _resources(NotNull(std::move(resources), "resources")),
      _status(NotNull(std::move(status), "status")),
      _miscData(std::move(miscData)),
      _calculator(NotNull(std::move(calculator), "calculator")),
      _timeProvider(NotNull(std::move(timeProvider), "timeProvider")),
      _messageBus(NotNull(std::move(messageBus), "messageBus")),
      _producingTime(Guarded(_generatorData.BaseCompletionTime)),
      _isFast(false),
      _isProduction(false),
      _progress(0.0),
      _leftTime(TimeStamp::Zero()) {
    _amount = &_resources->GetResource(Id());

    // The order decides which rounding of the per-second payout is left at the end (the time handler's).
    _disposableList += _amount->Subscribe([this](const BigDouble& count) { OnAmountChanged(count); });
    _disposableList +=
        _status->Stats().Subscribe([this](const Stats::ProductionStats& stats) { OnStatsChanged(stats); });
    // Skip drops the value replayed on subscribing, so the handler sees only later changes; the
    // start at construction is decided below.
    _disposableList +=
        Platform::Rx::Skip(_status->IsUnlocked(), 1).Subscribe([this](bool unlocked) { OnUnlockChanged(unlocked); });
    _disposableList += _producingTime.Subscribe([this](TimeStamp time) { OnProducingTimeChanged(time); });

    // A start already in the status is left alone, so the time since then still counts in the next
    // Update.
    if (IsAutomated() && !IsStopped() && !_status->StartTime().Value()) StartCycle(_timeProvider->WorldTime());
    // A manual cycle saved while it ran goes on, and shows as running.
    _isProduction.Set(RunsManualCycle());

    BuildCost();
}

// The handlers capture a raw this, so the subscriptions must end before the members go.
Generator::~Generator() { Dispose(); }

bool Generator::IsAutomated() const { return _status->Stats().Value().IsAutomated.value_or(false); }

Generator::TimeStamp Generator::Guarded(TimeStamp cycleTime) {
    return cycleTime.Value() > 0.0 ? cycleTime : MinProductionTime;  // also NaN
}

Generator::BigDouble Generator::Income() const { return _calculator->CalculateIncome(Id(), _baseProduction.Qty()); }

bool Generator::RunsManualCycle() const {
    return !IsAutomated() && !IsStopped() && !_isFast.Value() && _status->IsUnlocked().Value() &&
           _status->StartTime().Value() && _status->EndTime().Value();
}

// A payout of 11 over 4 seconds is 2.75: 2 when rounded down, 3 when rounded to the nearest.
Generator::BigDouble Generator::PerSecond(const BigDouble& payout, bool roundDown) const {
    if (IsStopped()) return BigDouble::Zero;
    const BigDouble rate = payout / BigDouble(_producingTime.Value().TotalSeconds());
    return roundDown ? BigDouble::Floor(rate) : BigDouble::Round(rate);
}

Generator::BigDouble Generator::PayoutPerSecond() const {
    if (IsStopped()) return BigDouble::Zero;
    // A fast generator credits the rounded figure, so the rounded figure is the true rate here.
    if (_isFast.Value()) return _productionPerSecond.Value().Qty();
    return _productionAmount.Value().Qty() / BigDouble(_producingTime.Value().TotalSeconds());
}

// Needs an engaged _stoppedAt. Start and end move by the same span, so the elapsed part and the
// length stay: a cycle from 10 to 20 stopped at 14 becomes 13 to 23 at 17, still with 6 left.
void Generator::HoldCycle(TimeStamp now) {
    const auto start = _status->StartTime().Value();
    const auto end = _status->EndTime().Value();
    const TimeStamp held = now - *_stoppedAt;
    if (start && end && held != TimeStamp::Zero()) _status->SetGenerationTime(*start + held, *end + held);
    _stoppedAt = now;
}

void Generator::BuildCost() {
    for (const auto& cost : _generatorData.Cost) {
        // Each property lives in its own allocation, because the handler and _costView keep its
        // address while _cost grows.
        auto entry = std::make_unique<Platform::Rx::ReactiveProperty<ItemQuantity>>(cost);
        auto* property = entry.get();
        _disposableList += _status->Stats().Subscribe([this, property, cost](const Stats::ProductionStats& stats) {
            // The primary resource is exempt from cost reduction and keeps its balance price.
            if (_miscData && cost.Resource() == _miscData->PrimaryResourceId) {
                property->SetValueAndForceNotify(cost);
                return;
            }
            // The reduction is a divisor and the result rounds up: 10 at a reduction of 4 is 2.5
            // and costs 3.
            const BigDouble reduction = stats.CostReduction.value_or(BigDouble::One);
            property->SetValueAndForceNotify(
                ItemQuantity(cost.Resource(), BigDouble::Floor(BigDouble::Ceiling(cost.Qty() / reduction))));
        });
        _costView.push_back(property);
        _cost.push_back(std::move(entry));
    }
}

// Item quantities are always stored and announced: their big-number equality is tolerant, and a
// payout that changed by less than the tolerance would otherwise keep its old value.
void Generator::OnStatsChanged(const Stats::ProductionStats& stats) {
    const double speed = stats.SpeedModifier.value_or(BigDouble::One).ToDouble();
    // Remembered before _stoppedAt changes, since the last line of the method compares the two
    // states.
    const bool wasStopped = IsStopped();
    const TimeStamp now = _timeProvider->WorldTime();
    if (!(speed > 0.0)) {
        // The clock stops where it stands (NaN too); the running cycle is held by Update.
        if (!wasStopped) _stoppedAt = now;
        _producingTime.Set(TimeStamp(std::numeric_limits<double>::infinity()));
    } else {
        if (wasStopped) {
            // Must come before the reset, as HoldCycle reads _stoppedAt.
            HoldCycle(now);  // the time since the last frame stood still as well
            _stoppedAt.reset();
        }
        // A base time of 10 at speed 4 gives 2.5. The end of a running cycle is not moved; Update
        // settles the difference once that end is reached.
        _producingTime.Set(Guarded(_generatorData.BaseCompletionTime / speed));
    }
    const BigDouble payout = Income() * _amount->Value();
    _productionAmount.SetValueAndForceNotify(ItemQuantity(ProducingResourceId(), payout));
    // Setting the cycle time above already published a rate based on the old payout; this one
    // replaces it and leaves the rounded-down value.
    _productionPerSecond.SetValueAndForceNotify(ItemQuantity(ProducingResourceId(), PerSecond(payout, true)));
    // Only stopping or restarting the clock touches the flag: stopping clears it, restarting sets
    // it again if a manual cycle was held.
    if (wasStopped != IsStopped()) _isProduction.Set(RunsManualCycle());
}

void Generator::OnAmountChanged(const BigDouble& count) {
    const BigDouble payout = Income() * count;
    _productionAmount.SetValueAndForceNotify(ItemQuantity(ProducingResourceId(), payout));
    _productionPerSecond.SetValueAndForceNotify(ItemQuantity(ProducingResourceId(), PerSecond(payout, false)));
}

void Generator::OnProducingTimeChanged(TimeStamp time) {
    _isFast.Set(time <= MinProductionTime);
    _productionPerSecond.SetValueAndForceNotify(
        ItemQuantity(ProducingResourceId(), PerSecond(_productionAmount.Value().Qty(), false)));
}

void Generator::OnUnlockChanged(bool isUnlocked) {
    if (isUnlocked && IsAutomated() && !IsStopped()) StartCycle(_timeProvider->WorldTime());
}

// Each caller rules out a stopped clock first, since the infinite cycle time would give an end
// that is never reached.
void Generator::StartCycle(TimeStamp now) { _status->SetGenerationTime(now, now + _producingTime.Value()); }

void Generator::StartGeneration() {
    if (_isFast.Value() || IsAutomated() || !_status->IsUnlocked().Value() || IsStopped()) return;
    if (_status->StartTime().Value()) return;  // a running cycle goes on
    _isProduction.Set(true);
    StartCycle(_timeProvider->WorldTime());
}

void Generator::Update() {
    if (!_status->IsUnlocked().Value()) {
        _status->ClearGenerationTime();
        _isProduction.Set(false);  // the cycle is gone: none runs any more
        return;
    }
    // Read once, so that payment and progress in a frame use the same instant.
    const TimeStamp now = _timeProvider->WorldTime();
    if (IsStopped()) {
        HoldCycle(now);
        ShowProgress(now);
        return;
    }
    if (!_status->StartTime().Value() && IsAutomated()) StartCycle(now);

    if (_isFast.Value()) {
        // A fast generator without a running cycle (fast but manual) has nothing to trickle.
        if (const auto start = _status->StartTime().Value()) {
            // Only whole seconds are paid: 2.7 elapsed pays 2, while 0.7 pays nothing and leaves
            // the start untouched.
            const double seconds = std::trunc((now - *start).TotalSeconds());
            if (seconds >= 1.0) {
                PayCycles(seconds, _productionPerSecond);
                const TimeStamp moved = *start + TimeStamp(seconds);
                // Written after paying, because each payout clears the cycle; the new start is
                // counted from the old one, not from now.
                _status->SetGenerationTime(moved, moved + _producingTime.Value());
            }
        }
    } else if (const auto end = _status->EndTime().Value(); end && *end <= now) {
        if (IsAutomated()) {
            const TimeStamp cycleTime = _producingTime.Value();
            const TimeStamp start = _status->StartTime().Value().value_or(*end - cycleTime);
            // With start 0, cycle time 10 and now 25 this is 2.5: two cycles are paid, 5 carries
            // over, and the next cycle runs from 20 to 30.
            const double cycles = (now - start) / cycleTime;
            const double whole = std::floor(cycles);
            // Can be below one when the generator slowed down mid-cycle: an end at 10 with a cycle
            // time now 20 gives 0.5, so nothing is paid and the cycle is extended to 20.
            if (whole >= 1.0) PayCycles(whole, _productionAmount);
            // The unfinished part of a cycle carries over (none when the cycle time is unbounded).
            const double fraction = cycles - whole;
            const TimeStamp carried = fraction > 0.0 ? cycleTime * fraction : TimeStamp::Zero();
            const TimeStamp newStart = now - carried;
            _status->SetGenerationTime(newStart, newStart + _producingTime.Value());
        } else {
            // However late the frame, a manual cycle pays once and then waits for the next
            // StartGeneration.
            Complete(_productionAmount.Value().Qty());
        }
    }

    ShowProgress(now);
}

void Generator::ShowProgress(TimeStamp now) {
    const auto start = _status->StartTime().Value();
    const auto end = _status->EndTime().Value();
    if (start && end) {
        const TimeStamp span = *end - *start;
        _progress.Set(span.Value() > 0.0 ? (now - *start) / span : 0.0);
        _leftTime.Set(*end - now);
    } else {
        _leftTime.Set(TimeStamp::Zero());
        _progress.Set(0.0);
    }
}

// The payout is passed as a property and read anew for each cycle, so a change caused by one
// payout already applies to the next.
void Generator::PayCycles(double count, const ReadOnly<ItemQuantity>& payout) {
    const double rolled = std::min(count, static_cast<double>(MaxRolledCyclesPerFrame));
    for (double i = 0; i < rolled; ++i) Complete(payout.Value().Qty());
    // For 2500 cycles, 1000 are rolled and 1500 go into one payout; at 4 per cycle and an expected
    // factor of 1.2 that payout is 7200.
    if (count > rolled) {
        const BigDouble rest = BigDouble(count - rolled);
        Complete(payout.Value().Qty() * rest * _calculator->ExpectedCritMultiplier(Id()), /*rollCrit=*/false);
    }
}

void Generator::Complete(BigDouble amount, bool rollCrit) {
    // Multiplies the local copy of amount in place; without rollCrit no random number is drawn.
    const bool crit = rollCrit && _calculator->ApplyCrit(Id(), amount);
    if (BigDouble::IsNaN(amount)) {
        Logic::Platform::Logger::Log::Error(Platform::Text::Format("{0} result is NaN!", Id().Value().value_or("")));
        amount = BigDouble::One;
    }
    _resources->AddAmount(ProducingResourceId(), amount);
    _status->ClearGenerationTime();
    _isProduction.Set(false);
    // Fired last, so listeners find the amount credited and the cycle cleared.
    _messageBus->Fire(GeneratorAmountChange{ItemQuantity(ProducingResourceId(), amount), crit, true});
}

void Generator::SkipTime(TimeStamp timeStamp) {
    // A stopped clock holds its cycle on the next frame, over the skipped span as well.
    if (!IsAutomated() || IsStopped()) return;
    const auto start = _status->StartTime().Value();
    const auto end = _status->EndTime().Value();
    // Moving both ends keeps the skipped span out of the next Update: 100 to 110 skipped by 60
    // becomes 160 to 170.
    if (start && end) _status->SetGenerationTime(*start + timeStamp, *end + timeStamp);
}

void Generator::Reset() {
    _status->Reset();
    // The reset ends a running manual cycle; until the player starts one again none runs.
    _isProduction.Set(false);
    if (IsAutomated() && !IsStopped()) StartCycle(_timeProvider->WorldTime());
}

void Generator::Dispose() {
    // Handlers go first, so none runs while the property is disposed. This runs again from the
    // destructor after an explicit Dispose.
    _disposableList.Dispose();
    _producingTime.Dispose();
}

}  // namespace GameLogic::Modules::Generators
