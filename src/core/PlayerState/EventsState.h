#pragma once

// The weekly event rotation: the event announced or running, and per event type its position in
// the rotation of that type's worlds.

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "TypedEntities/EventTypeId.h"
#include "TypedEntities/TimeStamp.h"
#include "TypedEntities/WorldId.h"
#include "json/Fields.h"
#include "time/DateTime.h"

namespace PlayerState {

// A plain value: the event schedule replaces it whole.
struct EventInfo {
    ::TypedEntities::WorldId WorldId;
    ::TypedEntities::EventTypeId TypeId;
    ::Platform::DateTime StartDate;
    ::Platform::DateTime EndDate;
    ::TypedEntities::TimeStamp Duration;

    bool operator==(const EventInfo&) const = default;
};

struct EventStateData {
    // Which of the type's worlds comes next.
    int EventIndex = 0;
    // Kept with the record; the schedule does not use it.
    std::optional<::Platform::DateTime> EndDate;
};

struct EventsState {
    std::optional<EventInfo> CurrentEvent;
    std::map<::TypedEntities::EventTypeId, std::shared_ptr<EventStateData>> Events;
};

}  // namespace PlayerState

template <>
struct Platform::Json::Fields<PlayerState::EventInfo> {
    using T = PlayerState::EventInfo;
    static constexpr auto List = std::make_tuple(Field("WorldId", &T::WorldId), Field("TypeId", &T::TypeId),
                                                 Field("StartDate", &T::StartDate), Field("EndDate", &T::EndDate),
                                                 Field("Duration", &T::Duration));
};

template <>
struct Platform::Json::Fields<PlayerState::EventStateData> {
    using T = PlayerState::EventStateData;
    static constexpr auto List = std::make_tuple(Field("EventIndex", &T::EventIndex), Field("EndDate", &T::EndDate));
};

template <>
struct Platform::Json::Fields<PlayerState::EventsState> {
    using T = PlayerState::EventsState;
    static constexpr auto List = std::make_tuple(Field("CurrentEvent", &T::CurrentEvent), Field("Events", &T::Events));
};
