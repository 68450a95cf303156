#pragma once

// MissionId: the id of a rank or event mission.

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class MissionId final : public StringId<MissionId> {
public:
    static constexpr std::string_view TypeName = "MissionId";
    using StringId::StringId;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::MissionId> : TypedEntities::StringIdHash<TypedEntities::MissionId> {};
