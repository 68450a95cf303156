#pragma once

// EventStatEvent: a weekly-event happening named by its type: FirstStart "p_events_start", Enter
// "p_events_enter", Exit "p_events_exit", ClaimReward "p_events_reward". Parameters "event_id";
// "event_rank" only when a rank was given; "leaderboard_id" only when the leaderboard id is not empty.
// A type outside the table is refused when the event is made.

#include <optional>
#include <string>

#include "Analytics/Events/GameEvents/GameEventTypes.h"
#include "Analytics/StatEvent.h"

namespace NewLogic::Analytics::Events::GameEvents {

class EventStatEvent final : public StatEvent {
public:
    EventStatEvent(EventStatEventType type, std::string eventId);
    EventStatEvent(EventStatEventType type, std::string eventId, std::string lbId, int rank);

    std::string Name() const override { return _name; }
    EventStatEventType Type() const { return _type; }

protected:
    void PatchParams(EventParams& evtParams) const override;

private:
    EventStatEventType _type;
    std::string _name;
    std::string _eventId;
    std::string _lbId;
    std::optional<int> _rank;
};

}  // namespace NewLogic::Analytics::Events::GameEvents
