/*
 * Builds the weekly-event record, with or without a leaderboard result, and turns it into
 * parameters. The shorter constructor leaves the rank unset and the leaderboard id empty, which
 * PatchParams reads as nothing to send.
 */
#include "Analytics/Events/GameEvents/EventStatEvent.h"

#include <array>
#include <string_view>
#include <utility>

#include "Analytics/Events/EventValues.h"

namespace NewLogic::Analytics::Events::GameEvents {

namespace {

// Order follows EventStatEventType: Exit = 2 picks "p_events_exit".
constexpr std::array<std::string_view, 4> Names = {"p_events_start", "p_events_enter", "p_events_exit",
                                                   "p_events_reward"};

}  // namespace

EventStatEvent::EventStatEvent(EventStatEventType type, std::string eventId)
    : _type(type), _name(TableName(Names, type, "type")), _eventId(std::move(eventId)) {}

EventStatEvent::EventStatEvent(EventStatEventType type, std::string eventId, std::string lbId, int rank)
    : _type(type),
      _name(TableName(Names, type, "type")),
      _eventId(std::move(eventId)),
      _lbId(std::move(lbId)),
      _rank(rank) {}

void EventStatEvent::PatchParams(EventParams& evtParams) const {
    evtParams.Set("event_id", _eventId);
    // Tests whether a rank was given, not its value, so a rank of 0 is still sent.
    if (_rank) evtParams.Set("event_rank", *_rank);
    if (!_lbId.empty()) evtParams.Set("leaderboard_id", _lbId);
}

}  // namespace NewLogic::Analytics::Events::GameEvents
