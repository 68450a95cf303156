/*
 * Resolves a mission event's name from its type at construction, so Name() only returns the stored
 * string.
 */
#include "Analytics/Events/GameEvents/ProgressEvents.h"

#include <array>
#include <string_view>

#include "Analytics/Events/EventValues.h"

namespace NewLogic::Analytics::Events::GameEvents {

namespace {

// Order follows MissionEventType: Complete = 1 picks "p_progress_quest_complete".
constexpr std::array<std::string_view, 3> MissionNames = {"p_progress_quest_acquire", "p_progress_quest_complete",
                                                          "p_progress_quest_reward"};

}  // namespace

MissionEvent::MissionEvent(std::string missionId, MissionEventType evtType)
    : _missionId(std::move(missionId)), _evtType(evtType), _name(TableName(MissionNames, evtType, "evtType")) {}

}  // namespace NewLogic::Analytics::Events::GameEvents
