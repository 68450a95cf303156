#pragma once

// MissionStatusCondition: the first of the main world's saved missions with MissionId has the
// status State; no such mission, false.

#include "PlayerState/Missions/MissionsStorage.h"
#include "Tutorial/Conditions/ContextCondition.h"
#include "TypedEntities/MissionId.h"
#include "json/Fields.h"

namespace Tutorial::Conditions {

class MissionStatusCondition final : public ContextCondition {
public:
    ::TypedEntities::MissionId MissionId;
    PlayerState::Missions::MissionStatus State = PlayerState::Missions::MissionStatus::Hidden;

    bool IsSatisfied() const override;
};

}  // namespace Tutorial::Conditions

template <>
struct Platform::Json::Fields<Tutorial::Conditions::MissionStatusCondition> {
    using T = Tutorial::Conditions::MissionStatusCondition;
    static constexpr auto List = std::make_tuple(Field("MissionId", &T::MissionId), Field("State", &T::State));
};
