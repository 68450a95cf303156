#pragma once

// One producer of a world, built from a balance row. The number owned is not kept here: it is the
// resource whose id is the generator's id. Each finished cycle credits the payout (possibly
// multiplied by a critical hit) to the resource module and announces it as a GeneratorAmountChange.
//
// Three kinds of cycle:
// - manual: the player starts each cycle with StartGeneration; it pays once at its end;
// - automated (the production stats say so): a new cycle starts by itself, and a long frame pays
//   every whole cycle it covers, the unfinished part carrying over;
// - fast (cycle time of MinProductionTime or less): the per-second payout is credited once per whole
//   elapsed second instead of one payout per cycle.
//
// The per-second payout is rounded down after a change of the statistics and to the nearest whole
// number after a change of the count or of the cycle time alone; at the end of construction the
// nearest rounding holds.
//
// A cycle time of zero, below zero or not a number (a broken balance row or a speed beyond every
// bound) is taken as MinProductionTime, so nothing divides by zero. A frame that covers more than
// MaxRolledCyclesPerFrame cycles (the machine slept while the game ran) rolls that many one by one
// and pays the rest as one payout at the expected crit factor, so a frame's work stays bounded.
//
// A SpeedModifier of 0 or below, or NaN, stops the generator's clock: no cycle runs or starts,
// nothing is paid, IsProduction is false, ProducingTime reads infinity and ProductionPerSecond 0.
// A cycle that was running is held where it stood (its start and end move along with the world
// clock every frame, so the save keeps it too) and goes on from there once the speed is positive
// again.
//
// A manual cycle saved while it ran goes on after a restart and shows as running; the player's
// tap does not restart a running cycle.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/ProductionData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Modules/Generators/IGeneratorCalculator.h"
#include "GameLogic/Modules/Generators/Stats/GeneratorStatus.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/TimeStamp.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Generators {

class Generator final : public Platform::Rx::IDisposable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using TimeStamp = TypedEntities::TimeStamp;
    using ItemQuantity = Balance::ItemQuantity;
    template <typename T>
    using ReadOnly = Platform::Rx::IReadOnlyReactiveProperty<T>;

    static constexpr TimeStamp MinProductionTime = TimeStamp(TimeStamp::SecondMs * 0.25);
    static constexpr double BoostAmount = 2.0;
    // Cycles (or seconds of a fast generator) rolled one by one in one frame; the rest is paid in bulk.
    static constexpr std::size_t MaxRolledCyclesPerFrame = 1000;

    // Empty pointers are an ArgumentNullError, except miscData: without it no cost item counts as
    // the primary resource. An id the resource module does not hold fails as its GetResource does.
    Generator(Balance::GeneratorData generatorData, std::shared_ptr<Resource::IResourceModule> resources,
              std::shared_ptr<Stats::GeneratorStatus> status, std::shared_ptr<const Balance::MiscData> miscData,
              std::shared_ptr<IGeneratorCalculator> calculator, std::shared_ptr<Common::ITimeProvider> timeProvider,
              std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus);
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() override;

    const TypedEntities::ItemId& Id() const { return _generatorData.Id; }
    const TypedEntities::ItemId& ProducingResourceId() const { return _generatorData.Generate.Resource(); }
    const Balance::GeneratorData& Data() const { return _generatorData; }

    // The number owned.
    const ReadOnly<BigDouble>& Amount() const { return *_amount; }
    const ReadOnly<TimeStamp>& ProducingTime() const { return _producingTime; }
    // The produced item and the payout of one cycle before any crit.
    const ReadOnly<ItemQuantity>& ProductionAmount() const { return _productionAmount; }
    // The produced item and the payout per second, a whole number.
    const ReadOnly<ItemQuantity>& ProductionPerSecond() const { return _productionPerSecond; }
    // What the generator credits per second at its current rates, not rounded and before crits:
    // the payout over the cycle time (for a fast generator the per-second payout it credits); zero
    // while its clock is stopped. The closed-form catch-up pays from it.
    BigDouble PayoutPerSecond() const;
    const ReadOnly<bool>& IsFast() const { return _isFast; }
    // A manual cycle is running: from the player's start, or from construction when the save holds
    // one, to its end. A reset or a lock, which end the cycle, and a stopped clock clear it.
    const ReadOnly<bool>& IsProduction() const { return _isProduction; }
    const ReadOnly<double>& Progress() const { return _progress; }
    const ReadOnly<TimeStamp>& LeftTime() const { return _leftTime; }
    const Stats::IGeneratorStatus& Status() const { return *_status; }
    // The cost of one unit after cost reduction, one entry per balance cost entry, in order.
    const std::vector<const ReadOnly<ItemQuantity>*>& Cost() const { return _costView; }
    bool IsAutomated() const;

    // The player starts a manual cycle. Ignored while one runs, and for fast, automated, locked and
    // stopped generators.
    void StartGeneration();
    // Once per frame.
    void Update();
    // Moves the running cycle of an automated generator later by `timeStamp` (a stopped one's next
    // frame holds it over that span anyway).
    void SkipTime(TimeStamp timeStamp);
    // Rank-up reset: the status resets, ending a running cycle; an automated generator starts a new
    // cycle at once.
    void Reset();
    void Dispose() override;

private:
    void OnStatsChanged(const Stats::ProductionStats& stats);
    void OnAmountChanged(const BigDouble& count);
    void OnProducingTimeChanged(TimeStamp time);
    void OnUnlockChanged(bool isUnlocked);
    void StartCycle(TimeStamp now);
    bool IsStopped() const { return _stoppedAt.has_value(); }
    // Moves a held cycle later by the time since the clock was last held, to `now`.
    void HoldCycle(TimeStamp now);
    bool RunsManualCycle() const;
    // The payout over the cycle time, rounded down or to the nearest; zero while stopped.
    BigDouble PerSecond(const BigDouble& payout, bool roundDown) const;
    void ShowProgress(TimeStamp now);
    // Pays `count` cycles of `payout` each: up to MaxRolledCyclesPerFrame rolled one by one, the
    // rest as one payout at the expected crit factor.
    void PayCycles(double count, const ReadOnly<ItemQuantity>& payout);
    // One payout: crit roll, credit, cycle cleared, announced.
    void Complete(BigDouble amount, bool rollCrit = true);
    static TimeStamp Guarded(TimeStamp cycleTime);
    BigDouble Income() const;
    void BuildCost();

    Balance::GeneratorData _generatorData;
    ItemQuantity _baseProduction;
    std::shared_ptr<Resource::IResourceModule> _resources;
    std::shared_ptr<Stats::GeneratorStatus> _status;
    std::shared_ptr<const Balance::MiscData> _miscData;
    std::shared_ptr<IGeneratorCalculator> _calculator;
    std::shared_ptr<Common::ITimeProvider> _timeProvider;
    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;

    const ReadOnly<BigDouble>* _amount = nullptr;
    Platform::Rx::ReactiveProperty<TimeStamp> _producingTime;
    Platform::Rx::ReactiveProperty<ItemQuantity> _productionAmount;
    Platform::Rx::ReactiveProperty<ItemQuantity> _productionPerSecond;
    Platform::Rx::ReactiveProperty<bool> _isFast;
    Platform::Rx::ReactiveProperty<bool> _isProduction;
    Platform::Rx::ReactiveProperty<double> _progress;
    Platform::Rx::ReactiveProperty<TimeStamp> _leftTime;
    std::vector<std::unique_ptr<Platform::Rx::ReactiveProperty<ItemQuantity>>> _cost;
    std::vector<const ReadOnly<ItemQuantity>*> _costView;
    // While the clock is stopped: the world time up to which the running cycle has been held.
    std::optional<TimeStamp> _stoppedAt;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace GameLogic::Modules::Generators
