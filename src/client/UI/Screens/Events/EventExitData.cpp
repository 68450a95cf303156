/*
 * Copies an event scheduler's state into observable properties: the finish time at construction,
 * the ended flag on each Refresh.
 */
#include "UI/Screens/Events/EventExitData.h"

#include "Logic/Game/Events/EventScheduler.h"

namespace UI::Screens::Events {

EventExitData::EventExitData(const Logic::Game::Events::EventScheduler& scheduler) : _scheduler(&scheduler) {
    // Read once; Refresh does not update it.
    if (scheduler.IsActive) _eventEnd.Set(scheduler._finishTime);
}

void EventExitData::Refresh() { _isEnded.Set(_scheduler->CurrentEventWorld != nullptr && !_scheduler->IsActive); }

}  // namespace UI::Screens::Events
