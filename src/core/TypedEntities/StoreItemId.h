#pragma once

// StoreItemId: the id of a store item, also of the store item an offer sells.

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class StoreItemId final : public StringId<StoreItemId> {
public:
    static constexpr std::string_view TypeName = "StoreItemId";
    using StringId::StringId;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::StoreItemId> : TypedEntities::StringIdHash<TypedEntities::StoreItemId> {};
