/*
 * A test drives the mission by writing the public fields, and the overrides hand out references to
 * those same objects, so subscribers of Status see each change made through status. The fields are
 * independent: changing one updates no other.
 */
#pragma once

// FakeMission: a mission whose status a test drives, with the condition data and the condition it
// is given (none unless set). Its reward is empty unless set, and it never collects.

#include <memory>
#include <optional>
#include <string>

#include "GameLogic/Modules/Missions/IMission.h"
#include "rx/ReactiveProperty.h"

namespace CoreTests {

class FakeMission final : public GameLogic::Modules::Missions::IMission {
public:
    explicit FakeMission(const char* id = "mission",
                         PlayerState::Missions::MissionStatus initial = PlayerState::Missions::MissionStatus::Started)
        : status(initial), _id(id) {}

    const TypedEntities::MissionId& Id() const override { return _id; }
    const Balance::Rewards::RewardData& Reward() const override { return reward; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const override { return _progress; }
    // Null until a test assigns condition. Setting conditionData does not build a condition from
    // it, so a test that needs both sets both.
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ICondition> Condition() const override { return condition; }
    const std::optional<Balance::ConditionData>& ConditionData() const override { return conditionData; }
    const Platform::Rx::IReadOnlyReactiveProperty<PlayerState::Missions::MissionStatus>& Status() const override {
        return status;
    }
    // Stays false whatever status says, since nothing here writes _completed. Progress likewise
    // stays at 0.
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsCompleted() const override { return _completed; }
    void Activate() override {}
    // Refuses in every status and leaves both status and reward untouched, so a caller sees a
    // failed collection.
    bool TryCollectReward() override { return false; }
    std::string GetShortDescription() const override { return ""; }

    Platform::Rx::ReactiveProperty<PlayerState::Missions::MissionStatus> status;
    std::optional<Balance::ConditionData> conditionData;
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ICondition> condition;
    Balance::Rewards::RewardData reward;

private:
    TypedEntities::MissionId _id;
    Platform::Rx::ReactiveProperty<float> _progress{0.0F};
    Platform::Rx::ReactiveProperty<bool> _completed{false};
};

}  // namespace CoreTests
