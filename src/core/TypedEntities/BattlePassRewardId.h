#pragma once

// BattlePassRewardId: the id of a battle-pass mission reward size.

#include <cstdint>
#include <functional>
#include <string_view>

#include "TypedEntities/Int64Id.h"

namespace TypedEntities {

class BattlePassRewardId final : public Int64Id<BattlePassRewardId> {
public:
    static constexpr std::string_view TypeName = "BattlePassRewardId";
    using Int64Id::Int64Id;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::BattlePassRewardId> : TypedEntities::Int64IdHash<TypedEntities::BattlePassRewardId> {};
