#pragma once

// EventTypeId: the id of a weekly event type (schedule, rank rewards, leaderboard, event state).

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class EventTypeId final : public StringId<EventTypeId> {
public:
    static constexpr std::string_view TypeName = "EventTypeId";
    using StringId::StringId;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::EventTypeId> : TypedEntities::StringIdHash<TypedEntities::EventTypeId> {};
