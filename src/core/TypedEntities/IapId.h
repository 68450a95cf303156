#pragma once

// IapId: the id of a real-money store product in the balance (purchase data, a price paid in money).

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class IapId final : public StringId<IapId> {
public:
    static constexpr std::string_view TypeName = "IapId";
    using StringId::StringId;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::IapId> : TypedEntities::StringIdHash<TypedEntities::IapId> {};
