#pragma once

// AbConfigId: the id of an A/B test configuration of the missions.

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class AbConfigId final : public StringId<AbConfigId> {
public:
    static constexpr std::string_view TypeName = "AbConfigId";
    using StringId::StringId;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::AbConfigId> : TypedEntities::StringIdHash<TypedEntities::AbConfigId> {};
