#pragma once

// AdPlacement: a rewarded-ad placement (boost, free chest, researcher deal, caravan, a price paid with an ad).

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class AdPlacement final : public StringId<AdPlacement> {
public:
    static constexpr std::string_view TypeName = "AdPlacement";
    using StringId::StringId;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::AdPlacement> : TypedEntities::StringIdHash<TypedEntities::AdPlacement> {};
