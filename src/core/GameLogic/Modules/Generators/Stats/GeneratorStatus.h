#pragma once

// The status of one generator over its saved GeneratorStateData: the running cycle and the
// visible/unlocked flags, each change written into the record at once so that a save taken at any
// moment resumes the same cycle.
//
// The flags only grow during a rank: the unlock condition adds Unlocked, the condition over the
// whole Visible list adds Visible, and a condition that stops holding removes nothing. Reset clears
// the cycle, clears the flags of a generator marked IncludeInAll, and builds both conditions anew,
// which re-adds the flags of conditions that already hold.

#include <memory>
#include <optional>
#include <vector>

#include "Balance/ProductionData.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/Generators/Stats/IGeneratorStatus.h"
#include "GameLogic/Modules/Stats/IStatsProcessor.h"
#include "PlayerState/Generators/GeneratorStorage.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Generators::Stats {

class GeneratorStatus final : public IGeneratorStatus, public Platform::Rx::IDisposable {
public:
    using StatsProcessor = Modules::Stats::IStatsProcessor<TypedEntities::ItemId, ProductionStats>;
    using StatusFlags = PlayerState::Generators::GeneratorStatus;
    using ICondition = NewLogic::GameLogic::Modules::Conditions::ICondition;
    using IConditionModule = NewLogic::GameLogic::Modules::Conditions::IConditionModule;

    // Empty pointers are an ArgumentNullError; a generator unknown to the processor fails as
    // its GetStats does; a bad condition record fails as the condition module does.
    GeneratorStatus(const Balance::GeneratorData& data,
                    std::shared_ptr<PlayerState::Generators::GeneratorStateData> state,
                    std::shared_ptr<StatsProcessor> stats, std::shared_ptr<IConditionModule> conditionModule);
    GeneratorStatus(const GeneratorStatus&) = delete;
    GeneratorStatus& operator=(const GeneratorStatus&) = delete;
    ~GeneratorStatus() override;

    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& StartTime() const override { return _startTime; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& EndTime() const override { return _endTime; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsVisible() const override { return _isVisible; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const Platform::Rx::IReadOnlyReactiveProperty<ProductionStats>& Stats() const override { return *_stats; }
    const std::shared_ptr<ICondition>& UnlockCondition() const override { return _unlockCondition; }
    const std::optional<TypedEntities::ItemId>& UnlockResource() const override { return _unlockResource; }

    // Sets StartTime, then EndTime.
    void SetGenerationTime(TypedEntities::TimeStamp startTime, TypedEntities::TimeStamp endTime);
    // Sets StartTime, then EndTime, to absent.
    void ClearGenerationTime();
    void Reset();
    // Releases the conditions and every subscription.
    void Dispose() override;
    // Sets IsUnlocked and IsVisible from `flags` without touching the saved record.
    void OnStatusChanged(StatusFlags flags);

private:
    void BuildConditions();
    void ReleaseConditions();
    void AddFlag(StatusFlags flag);

    std::shared_ptr<PlayerState::Generators::GeneratorStateData> _state;
    Platform::Rx::ReactiveProperty<OptionalTime> _startTime;
    Platform::Rx::ReactiveProperty<OptionalTime> _endTime;
    Platform::Rx::ReactiveProperty<StatusFlags> _status;
    Platform::Rx::ReactiveProperty<bool> _isVisible;
    Platform::Rx::ReactiveProperty<bool> _isUnlocked;
    std::shared_ptr<StatsProcessor> _statsProcessor;
    const Platform::Rx::IReadOnlyReactiveProperty<ProductionStats>* _stats = nullptr;
    std::shared_ptr<ICondition> _unlockCondition;
    std::shared_ptr<ICondition> _visibleCondition;
    std::optional<TypedEntities::ItemId> _unlockResource;
    std::optional<Balance::ConditionData> _unlock;
    std::vector<std::optional<Balance::ConditionData>> _visible;
    bool _includeInAll = false;
    std::shared_ptr<IConditionModule> _conditionModule;
    // The subscriptions to the two conditions; emptied and refilled by Reset.
    Platform::Rx::DisposableList _resettableConditions;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace GameLogic::Modules::Generators::Stats
