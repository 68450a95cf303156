#include "Analytics/Events/GameEvents/BattlePassEvents.h"

#include "json/Fields.h"

namespace NewLogic::Analytics::Events::GameEvents {

namespace {

// The member name of the type, or its number for a value the enumeration does not name.
std::string ConditionTypeName(::Balance::ConditionType type) {
    for (const auto& entry : Platform::Json::EnumNames<::Balance::ConditionType>::List)
        if (entry.Value == type) return std::string(entry.Name);
    return std::to_string(static_cast<int>(type));
}

}  // namespace

BpMissionComplete::BpMissionComplete(const ::Balance::ConditionData& missionId)
    : _missionId(ConditionTypeName(missionId.ConditionType) + ":" + missionId.ConditionId + ":" +
                 missionId.Threshold.value_or(::Scripts::Utils::MathUtils::BigDouble::One).ToString()) {}

}  // namespace NewLogic::Analytics::Events::GameEvents
