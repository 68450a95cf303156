#pragma once

// SegmentId: the id of a player segment (segmentation data, offers).

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class SegmentId final : public StringId<SegmentId> {
public:
    static constexpr std::string_view TypeName = "SegmentId";
    using StringId::StringId;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::SegmentId> : TypedEntities::StringIdHash<TypedEntities::SegmentId> {};
