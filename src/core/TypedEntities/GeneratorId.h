#pragma once

// GeneratorId: a generator id. Generators are keyed by ItemId; this id keys nothing yet.

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class GeneratorId final : public StringId<GeneratorId> {
public:
    static constexpr std::string_view TypeName = "GeneratorId";
    using StringId::StringId;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::GeneratorId> : TypedEntities::StringIdHash<TypedEntities::GeneratorId> {};
