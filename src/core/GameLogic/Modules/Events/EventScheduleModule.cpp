/*
 * Picks the event that runs now or next and keeps its countdowns and flags current. The
 * constructor gives each scheduled type a rotation record, then restores the saved event or
 * selects one; Update swaps an ended event and recomputes the countdowns from the clock.
 * MarkFinished advances the type's rotation before selecting again. EventWorld in the player state
 * steers all this: while it is set, Update leaves an ended event in place.
 */
#include "GameLogic/Modules/Events/EventScheduleModule.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/Log.h"

namespace GameLogic::Modules::Events {

using Balance::Events::EventScheduleData;
using Platform::DateTime;
using PlayerState::EventInfo;
using TypedEntities::TimeStamp;

namespace {

// Real seconds from `now` to `later`, both local readings: through universal time, so an hour
// the clocks skip or repeat in between is counted as it passes.
TimeStamp SecondsBetween(DateTime now, DateTime later) {
    // For example, from 01:00 to 04:00 on a night when the clocks jump from 02:00 to 03:00 this
    // gives 7200 seconds, not 10800.
    return TimeStamp((later.ToUniversalTime() - now.ToUniversalTime()).TotalSeconds());
}

bool Lists(const EventScheduleData& entry, const TypedEntities::WorldId& world) {
    return std::find(entry.Events.begin(), entry.Events.end(), world) != entry.Events.end();
}

}  // namespace

EventScheduleModule::EventScheduleModule(std::shared_ptr<const Balance::Events::EventsConfig> eventsConfig,
                                         std::shared_ptr<PlayerState::State> state,
                                         std::shared_ptr<PlayerState::EventsState> eventsState,
                                         std::shared_ptr<Common::ITimeProvider> timeProvider, bool isInEvent)
    : _timeProvider(Platform::NotNull(std::move(timeProvider), "timeProvider")),
      _eventsState(Platform::NotNull(std::move(eventsState), "eventsState")),
      _isInEvent(isInEvent),
      _state(Platform::NotNull(std::move(state), "state")) {
    Platform::NotNull(eventsConfig, "eventsConfig");
    // The world of the current event becomes the path of that world's balance: the configuration's
    // world names are checked before any of them is used.
    eventsConfig->Validate();
    if (eventsConfig->EventsSchedule) _schedules = *eventsConfig->EventsSchedule;
    // SelectEvent falls back to the first entry when nothing runs now, so there must be at least
    // one.
    if (_schedules.empty()) throw Platform::InvalidOperationError("The events configuration has no schedule");

    // SelectEvent looks up the chosen type's record with at() and dereferences it, so this must
    // come before the first selection. An existing record keeps its EventIndex, and with it the
    // place in the rotation.
    for (const EventScheduleData& entry : _schedules) {
        auto& record = _eventsState->Events[entry.EventType];
        if (!record) record = std::make_shared<PlayerState::EventStateData>();
    }

    std::optional<EventInfo> saved = _eventsState->CurrentEvent;
    if (saved && !IsScheduled(*saved)) {
        Platform::Log::Warning("The saved event is not in the events configuration; the next event is selected");
        saved.reset();
    }
    _event.Set(saved ? *saved : SelectEvent());
    _disposableList.Add(_event.Subscribe([this](const EventInfo& event) { _eventsState->CurrentEvent = event; }));
    // The countdowns and flags hold from the start, so the first frame of a world shows the event.
    Refresh(_timeProvider->Now());
}

EventScheduleModule::~EventScheduleModule() { _disposableList.Dispose(); }

bool EventScheduleModule::IsScheduled(const EventInfo& event) const {
    return std::any_of(_schedules.begin(), _schedules.end(), [&event](const EventScheduleData& entry) {
        return entry.EventType == event.TypeId && Lists(entry, event.WorldId);
    });
}

EventInfo EventScheduleModule::SelectEvent() const {
    const DateTime now = _timeProvider->Now();
    // Both ends count as running, and the first match in schedule order wins over later entries
    // that overlap it.
    auto entry = std::find_if(_schedules.begin(), _schedules.end(), [now](const EventScheduleData& e) {
        return e.GetStartDate(now, e.Duration) <= now && e.GetEndDate(now, e.Duration) >= now;
    });
    DateTime start;
    if (entry != _schedules.end()) {
        start = entry->GetStartDate(now, entry->Duration);
    } else {
        // None runs now: the entry that starts soonest from now, the first of equal starts. An
        // occurrence that already ended today starts again a week later.
        const auto nextStart = [now](const EventScheduleData& e) {
            const DateTime date = e.GetStartDate(now, e.Duration);
            return date < now ? date.AddDays(7) : date;
        };
        start = nextStart(_schedules.front());
        entry = _schedules.begin();
        for (auto other = std::next(_schedules.begin()); other != _schedules.end(); ++other) {
            const DateTime candidate = nextStart(*other);
            if (candidate < start) {
                start = candidate;
                entry = other;
            }
        }
    }
    const int index = _eventsState->Events.at(entry->EventType)->EventIndex;
    // The remainder wraps the index: with 3 worlds, 4 picks world 1, while -1 stays -1 until the
    // count is added, which makes it 2. Validate rejects entries without worlds, so the divisor is
    // not zero.
    const int count = static_cast<int>(entry->Events.size());
    // A negative saved index (a damaged save) still picks one of the worlds.
    const int world = (index % count + count) % count;
    return EventInfo{entry->Events[static_cast<std::size_t>(world)], entry->EventType, start,
                     start + Balance::Events::WholeSeconds(entry->Duration), entry->Duration};
}

void EventScheduleModule::Update() {
    const DateTime now = _timeProvider->Now();
    // At the very instant of EndDate the event still stays, matching SelectEvent, which counts
    // that instant as running.
    if (_event.Value().EndDate < now && !_state->EventWorld) _event.Set(SelectEvent());
    Refresh(now);
}

// The flags are derived from the countdown to the end, so the countdowns must be set first. For an
// event from 10:00 to 12:00, 11:00 gives 3600 seconds to the end and nothing to collect; at 12:00
// that countdown is empty, and a player with an event world can collect while one without has no
// active event.
void EventScheduleModule::Refresh(DateTime now) {
    const EventInfo& event = _event.Value();
    _timeToStart.Set(now < event.StartDate ? std::optional(SecondsBetween(now, event.StartDate)) : std::nullopt);
    _timeToEnd.Set(event.StartDate <= now && now < event.EndDate ? std::optional(SecondsBetween(now, event.EndDate))
                                                                 : std::nullopt);
    const bool inProgress = _state->EventWorld != nullptr;
    _haveActiveEvent.Set(_timeToEnd.Value().has_value() || inProgress);
    _canCollect.Set(!_timeToEnd.Value().has_value() && inProgress);
}

void EventScheduleModule::MarkFinished(const TypedEntities::EventTypeId& type) {
    const auto record = _eventsState->Events.find(type);
    if (record == _eventsState->Events.end() || !record->second) {
        throw Platform::KeyNotFoundError("The given key '" + type.Value().value_or("") +
                                         "' was not present in the dictionary.");
    }
    // Advancing the index first lets the selection below choose the next world if the same type
    // comes up again; the wrap-around is left to SelectEvent.
    record->second->EventIndex += 1;
    _event.Set(SelectEvent());
    // Must be cleared before Refresh, which would otherwise still see a world in progress and
    // could leave the event collectable.
    _state->EventWorld = nullptr;
    Refresh(_timeProvider->Now());
}

// The rotation index is left alone, so a later selection continues where the rotation was. Update
// keeps the chosen event until its end has passed, whatever the weekly dates say.
void EventScheduleModule::SetEventNow(const TypedEntities::WorldId& worldId) {
    const auto entry = std::find_if(_schedules.begin(), _schedules.end(),
                                    [&worldId](const EventScheduleData& e) { return Lists(e, worldId); });
    if (entry == _schedules.end()) return;
    const DateTime now = _timeProvider->Now();
    _event.Set(EventInfo{worldId, entry->EventType, now, now + Balance::Events::WholeSeconds(entry->Duration),
                         entry->Duration});
    _state->EventWorld = nullptr;
}

void EventScheduleModule::Dispose() {
    _disposableList.Dispose();
    _event.Dispose();
    _timeToStart.Dispose();
    _timeToEnd.Dispose();
    _haveActiveEvent.Dispose();
    _canCollect.Dispose();
}

}  // namespace GameLogic::Modules::Events
