#pragma once

// TutorialId: the id of a tutorial scenario (completed tutorials in the state).

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class TutorialId final : public StringId<TutorialId> {
public:
    static constexpr std::string_view TypeName = "TutorialId";
    using StringId::StringId;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::TutorialId> : TypedEntities::StringIdHash<TypedEntities::TutorialId> {};
