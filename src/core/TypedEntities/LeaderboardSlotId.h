#pragma once

// LeaderboardSlotId: the id of a leaderboard slot of an event.

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class LeaderboardSlotId final : public StringId<LeaderboardSlotId> {
public:
    static constexpr std::string_view TypeName = "LeaderboardSlotId";
    using StringId::StringId;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::LeaderboardSlotId> : TypedEntities::StringIdHash<TypedEntities::LeaderboardSlotId> {};
