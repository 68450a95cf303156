/*
 * Turns a condition's reports into the saved status, counter and progress of one mission. The
 * constructor seeds the status from the save and connects the write-back; Activate then connects
 * the condition, whose two subscriptions drive the rest. They stay connected after
 * TryCollectReward and end with Dispose or the next Activate.
 */
#include "GameLogic/Modules/Missions/Mission.h"

#include <utility>

#include "GameLogic/EnumText.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::Missions {

using Scripts::Utils::MathUtils::BigDouble;

namespace {
using Platform::NotNull;
}  // namespace

Mission::Mission(Balance::MissionData data, std::shared_ptr<PlayerState::Missions::MissionStateData> state,
                 std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> conditionModule,
                 std::shared_ptr<Rewards::IRewardApplier> rewardsApplier)
    : _id(data.Id),
      _reward(data.Reward),
      _conditionModule(NotNull(std::move(conditionModule), "conditionModule")),
      _balance(std::move(data)),
      _state(NotNull(std::move(state), "state")),
      _rewardsApplier(NotNull(std::move(rewardsApplier), "rewardsApplier")),
      _status(_state->Status) {
    // Subscribing delivers the current value at once, so _isCompleted matches the saved status
    // from the start.
    _disposableList += _status.Subscribe([this](const MissionStatus& status) {
        _state->Status = status;
        _isCompleted.Set(status == MissionStatus::Completed || status == MissionStatus::Collected);
    });
    if (_state->Status == MissionStatus::Started || _state->Status == MissionStatus::Completed) Activate();
}

Mission::~Mission() { Dispose(); }

void Mission::Activate() {
    if (_status.Value() == MissionStatus::Collected) return;
    // A repeated activation replaces the condition rather than adding a second one.
    ReleaseCondition();
    _condition = _conditionModule->CreateCondition(_balance.Condition, _state->Counter);
    // Set before the condition is followed: a mission saved as Completed passes through Started
    // here and becomes Completed again only if the new condition reports itself satisfied.
    _status.Set(MissionStatus::Started);
    // A target of 0 (rank and always-met conditions) has no ratio: such a mission shows full
    // progress once met and none before.
    const BigDouble target = _condition->Target();
    const bool noRatio = target.Mantissa() == 0.0;
    _conditionSubscriptions += _condition->IsSatisfied().Subscribe([this, noRatio](const bool& satisfied) {
        if (noRatio) _progress.Set(satisfied ? 1.0f : 0.0f);
        // Without this check a late report from the condition would reopen a collected mission.
        if (_status.Value() == MissionStatus::Collected) return;
        _status.Set(satisfied ? MissionStatus::Completed : MissionStatus::Started);
    });
    _conditionSubscriptions += _condition->Counter().Subscribe([this, target, noRatio](const BigDouble& counter) {
        // A counter of 5 with a target of 20 gives 0.25; nothing caps the ratio, so 30 gives 1.5.
        if (!noRatio) _progress.Set(static_cast<float>((counter / target).ToDouble()));
        _state->Counter = counter;
    });
}

bool Mission::TryCollectReward() {
    if (_status.Value() != MissionStatus::Completed) return false;
    // The status's subscribers may release the mission; it lives until this call returns.
    const auto self = weak_from_this().lock();
    // A subscriber that calls this method again from its handler already finds Collected and gets
    // false, so the reward is paid once.
    _status.Set(MissionStatus::Collected);
    _rewardsApplier->ApplyReward(_reward, true);
    return true;
}

std::string Mission::GetShortDescription() const {
    const auto& condition = _balance.Condition;
    const auto type = condition ? condition->ConditionType : Balance::ConditionType::None;
    std::string text = EnumText(type);
    text.append(" ").append(condition ? condition->ConditionId : std::string());
    return text;
}

// The subscriptions go first, so the condition cannot change the status while it is being
// disposed. Activate fills the list again, so it must stay usable after Dispose.
void Mission::ReleaseCondition() {
    _conditionSubscriptions.Dispose();
    if (_condition) _condition->Dispose();
}

void Mission::Dispose() {
    _disposableList.Dispose();
    ReleaseCondition();
}

}  // namespace GameLogic::Modules::Missions
