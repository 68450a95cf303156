#pragma once

// SegmentTrigger: what a segment trigger measures: the player's rank, the total spent or the recent
// total spent. JSON: its integer value; reading also accepts its name.

#include <array>
#include <string_view>
#include <utility>

#include "TypedEntities/JsonSupport.h"

namespace TypedEntities {

enum class SegmentTrigger : int {
    Rank = 0,
    TotalSpent = 1,
    TotalRecentSpent = 2,
};

inline constexpr std::array<std::pair<std::string_view, SegmentTrigger>, 3> SegmentTriggerNames{{
    {"Rank", SegmentTrigger::Rank},
    {"TotalSpent", SegmentTrigger::TotalSpent},
    {"TotalRecentSpent", SegmentTrigger::TotalRecentSpent},
}};

template <typename BasicJsonType>
void to_json(BasicJsonType& json, SegmentTrigger trigger) {
    json = static_cast<int>(trigger);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, SegmentTrigger& trigger) {
    trigger = JsonSupport::ReadNamedEnum(json, SegmentTriggerNames, "SegmentTrigger");
}

}  // namespace TypedEntities
