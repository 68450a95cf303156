#pragma once

// WorldId: the id of a world, whose balance and state it selects. The main world is "main"; event
// worlds take their ids from the events configuration.

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class WorldId final : public StringId<WorldId> {
public:
    static constexpr std::string_view TypeName = "WorldId";
    using StringId::StringId;

    static WorldId Main() { return WorldId("main"); }
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::WorldId> : TypedEntities::StringIdHash<TypedEntities::WorldId> {};
