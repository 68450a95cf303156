#pragma once

// A mission over its saved state, which it shares with the save: every status and counter change
// is written into the state at once.
//
// Activation builds the condition from the saved counter (so counting conditions continue where
// they stopped) and follows it: the status is Completed while the condition holds and Started while
// it does not. Activating an active mission again replaces its condition with a new one built from
// the saved counter; a Collected mission is final and stays as it is.
//
// TryCollectReward sets the status to Collected before the reward is paid, so the status's
// subscribers (the mission modules) run first. A subscriber may drop its last reference to the
// mission meanwhile: the mission keeps itself alive until the call returns.

#include <memory>
#include <optional>
#include <string>

#include "Balance/ProgressionData.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/Missions/IMission.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Missions {

class Mission final : public IMission, public Platform::Rx::IDisposable, public std::enable_shared_from_this<Mission> {
public:
    using MissionStatus = PlayerState::Missions::MissionStatus;

    // A saved status of Started or Completed activates the mission at once. Empty pointers are an
    // ArgumentNullError.
    Mission(Balance::MissionData data, std::shared_ptr<PlayerState::Missions::MissionStateData> state,
            std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> conditionModule,
            std::shared_ptr<Rewards::IRewardApplier> rewardsApplier);
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;
    ~Mission() override;

    const TypedEntities::MissionId& Id() const override { return _id; }
    const Balance::Rewards::RewardData& Reward() const override { return _reward; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const override { return _progress; }
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ICondition> Condition() const override { return _condition; }
    const std::optional<Balance::ConditionData>& ConditionData() const override { return _balance.Condition; }
    const Platform::Rx::IReadOnlyReactiveProperty<MissionStatus>& Status() const override { return _status; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsCompleted() const override { return _isCompleted; }
    void Activate() override;
    bool TryCollectReward() override;
    std::string GetShortDescription() const override;

    // Releases the status write-back, the condition's subscriptions and the condition itself.
    void Dispose() override;

private:
    void ReleaseCondition();

    TypedEntities::MissionId _id;
    Balance::Rewards::RewardData _reward;
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ICondition> _condition;
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> _conditionModule;
    Balance::MissionData _balance;
    std::shared_ptr<PlayerState::Missions::MissionStateData> _state;
    std::shared_ptr<Rewards::IRewardApplier> _rewardsApplier;
    Platform::Rx::DisposableList _disposableList;
    // The subscriptions to the current condition.
    Platform::Rx::DisposableList _conditionSubscriptions;
    Platform::Rx::ReactiveProperty<MissionStatus> _status;
    Platform::Rx::ReactiveProperty<float> _progress{0.0f};
    Platform::Rx::ReactiveProperty<bool> _isCompleted{false};
};

}  // namespace GameLogic::Modules::Missions
