#pragma once

// BattlePassMissionId: the id of a battle-pass mission template and of a saved battle-pass mission.

#include <cstdint>
#include <functional>
#include <string_view>

#include "TypedEntities/Int64Id.h"

namespace TypedEntities {

class BattlePassMissionId final : public Int64Id<BattlePassMissionId> {
public:
    static constexpr std::string_view TypeName = "BattlePassMissionId";
    using Int64Id::Int64Id;
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::BattlePassMissionId> : TypedEntities::Int64IdHash<TypedEntities::BattlePassMissionId> {};
