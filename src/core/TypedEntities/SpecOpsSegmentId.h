#pragma once

// SpecOpsSegmentId: the id of a battle-pass track segment.

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class SpecOpsSegmentId final : public StringId<SpecOpsSegmentId> {
public:
    static constexpr std::string_view TypeName = "SpecOpsSegmentId";
    using StringId::StringId;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::SpecOpsSegmentId> : TypedEntities::StringIdHash<TypedEntities::SpecOpsSegmentId> {};
