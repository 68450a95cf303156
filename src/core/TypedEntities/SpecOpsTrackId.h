#pragma once

// SpecOpsTrackId: the id of a battle-pass reward track.

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class SpecOpsTrackId final : public StringId<SpecOpsTrackId> {
public:
    static constexpr std::string_view TypeName = "SpecOpsTrackId";
    using StringId::StringId;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::SpecOpsTrackId> : TypedEntities::StringIdHash<TypedEntities::SpecOpsTrackId> {};
