#pragma once

// TimeSkipId: the id of a time-skip item.

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class TimeSkipId final : public StringId<TimeSkipId> {
public:
    static constexpr std::string_view TypeName = "TimeSkipId";
    using StringId::StringId;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::TimeSkipId> : TypedEntities::StringIdHash<TypedEntities::TimeSkipId> {};
