/*
 * Rebuilds the event's name and tables whenever the schedule reports an event. Refresh releases
 * the old objects, makes new ones and then raises the signal on which readers fetch them again.
 * Countdowns and the collect flag come straight from the schedule and need no rebuilding.
 */
#include "UI/Screens/Events/EventInfoData.h"

#include "Localization/LocalizationFacade.h"
#include "errors/NotNull.h"

namespace UI::Screens::Events {

EventInfoData::EventInfoData(std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> schedule,
                             std::shared_ptr<GameLogic::Modules::Events::IEventLeaderboardsModule> leaderboards,
                             std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resources,
                             std::shared_ptr<const Balance::MiscData> misc)
    : _schedule(Platform::NotNull(std::move(schedule), "schedule")),
      _leaderboards(Platform::NotNull(std::move(leaderboards), "leaderboards")),
      _resources(Platform::NotNull(std::move(resources), "resources")),
      _misc(Platform::NotNull(std::move(misc), "misc")) {
    // Stays last in the constructor, since Refresh uses the modules and already runs for the
    // current event.
    _disposableList += _schedule->Event().Subscribe([this](const PlayerState::EventInfo& event) { Refresh(event); });
}

void EventInfoData::Refresh(const PlayerState::EventInfo& event) {
    // The leaderboard module follows the same event and has switched its lists already.
    Release();
    _eventName = Localization::LocalizationFacade::Events().GetEventName(event.WorldId);
    _leaders = std::make_shared<EventLeaders>(_leaderboards, _resources, _misc);
    _progress = std::make_shared<EventRankProgress>(_leaderboards);
    // Raised after all three are replaced, so a listener never reads a mix of old and new.
    _eventRefreshed.Raise();
}

void EventInfoData::Release() {
    if (_eventName) _eventName->Dispose();
    if (_leaders) _leaders->Dispose();
    if (_progress) _progress->Dispose();
}

void EventInfoData::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // The subscription ends before the release, so no event can make new tables afterwards.
    _disposableList.Dispose();
    Release();
}

}  // namespace UI::Screens::Events
