/*
 * Keeps a generator's cycle times and flags in reactive properties and copies their changes into
 * the saved record. The constructor subscribes these copies before it builds the conditions, so a
 * condition that already holds goes through AddFlag and _status to both the public booleans and
 * the record. Reset renews only the conditions; the copying goes on until Dispose.
 */
#include "GameLogic/Modules/Generators/Stats/GeneratorStatus.h"

#include <span>
#include <utility>

#include "errors/Error.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::Generators::Stats {

using PlayerState::Generators::HasFlag;
using TypedEntities::TimeStamp;

namespace {
using Platform::NotNull;
}  // namespace

GeneratorStatus::GeneratorStatus(const Balance::GeneratorData& data,
                                 std::shared_ptr<PlayerState::Generators::GeneratorStateData> state,
                                 std::shared_ptr<StatsProcessor> stats,
                                 std::shared_ptr<IConditionModule> conditionModule)
    : _state(NotNull(std::move(state), "state")),
      _startTime(_state->StartTime),
      _endTime(_state->EndTime),
      _status(_state->Status),
      _isVisible(false),
      _isUnlocked(false),
      _statsProcessor(NotNull(std::move(stats), "stats")),
      _conditionModule(NotNull(std::move(conditionModule), "conditionModule")) {
    _disposableList += _startTime.Subscribe([this](const OptionalTime& time) { _state->StartTime = time; });
    _disposableList += _endTime.Subscribe([this](const OptionalTime& time) { _state->EndTime = time; });
    // Watchers of IsUnlocked and IsVisible run before the record holds the new flags.
    _disposableList += _status.Subscribe([this](StatusFlags flags) {
        OnStatusChanged(flags);
        _state->Status = flags;
    });
    _stats = &_statsProcessor->GetStats(data.Id);
    // Copied from the row because Reset builds the conditions again, when the constructor's
    // argument may be gone.
    _unlock = data.Unlock;
    _visible = data.Visible;
    _includeInAll = data.IncludeInAll;
    BuildConditions();
}

GeneratorStatus::~GeneratorStatus() { Dispose(); }

void GeneratorStatus::OnStatusChanged(StatusFlags flags) {
    _isUnlocked.Set(HasFlag(flags, StatusFlags::Unlocked));
    _isVisible.Set(HasFlag(flags, StatusFlags::Visible));
}

// ORs into the current flags, so adding Unlocked to Visible leaves both set.
void GeneratorStatus::AddFlag(StatusFlags flag) { _status.Set(_status.Value() | flag); }

void GeneratorStatus::BuildConditions() {
    if (_unlock) _unlockResource = TypedEntities::ItemId(_unlock->ConditionId);
    _unlockCondition = _conditionModule->CreateCondition(_unlock);
    _resettableConditions += _unlockCondition->IsSatisfied().Subscribe([this](bool satisfied) {
        if (satisfied) AddFlag(StatusFlags::Unlocked);
    });
    _visibleCondition =
        _conditionModule->CreateCondition(std::span<const std::optional<Balance::ConditionData>>(_visible));
    _resettableConditions += _visibleCondition->IsSatisfied().Subscribe([this](bool satisfied) {
        if (satisfied) AddFlag(StatusFlags::Visible);
    });
}

// The conditions belong to this status: the ones replaced by a reset would otherwise go on watching
// resources and the bus for the rest of the world's life.
void GeneratorStatus::ReleaseConditions() {
    // Subscriptions end before the conditions they watch; emptying each pointer lets a second call
    // skip the conditions.
    _resettableConditions.Dispose();
    if (auto condition = std::exchange(_unlockCondition, nullptr)) condition->Dispose();
    if (auto condition = std::exchange(_visibleCondition, nullptr)) condition->Dispose();
}

// When an idle generator starts, a StartTime watcher sees the new start while EndTime is still
// absent.
void GeneratorStatus::SetGenerationTime(TimeStamp startTime, TimeStamp endTime) {
    _startTime.Set(startTime);
    _endTime.Set(endTime);
}

void GeneratorStatus::ClearGenerationTime() {
    _startTime.Set(std::nullopt);
    _endTime.Set(std::nullopt);
}

void GeneratorStatus::Reset() {
    ClearGenerationTime();
    // Must come before BuildConditions, or the flags re-added there would be wiped. Without
    // IncludeInAll the flags outlast the reset.
    if (_includeInAll) _status.Set(StatusFlags{});
    ReleaseConditions();
    BuildConditions();
}

// Later changes to the times or flags no longer reach the record.
void GeneratorStatus::Dispose() {
    ReleaseConditions();
    _disposableList.Dispose();
}

}  // namespace GameLogic::Modules::Generators::Stats
