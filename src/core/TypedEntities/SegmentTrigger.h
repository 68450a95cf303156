#pragma once

// SegmentTrigger: what a segment trigger measures: the player's rank, the total spent or the recent
// total spent. JSON: its integer value; reading also accepts its name.

#include <string_view>

#include "TypedEntities/JsonSupport.h"

namespace TypedEntities {

enum class SegmentTrigger : int {
    Rank = 0,
    TotalSpent = 1,
    TotalRecentSpent = 2,
};

template <typename BasicJsonType>
void to_json(BasicJsonType& json, SegmentTrigger trigger) {
    json = static_cast<int>(trigger);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, SegmentTrigger& trigger) {
    trigger = JsonSupport::ReadNamedEnum<SegmentTrigger>(json, "SegmentTrigger");
}

}  // namespace TypedEntities

// The names the record reader and these converters accept.
template <>
struct Platform::Json::EnumNames<::TypedEntities::SegmentTrigger> {
    static constexpr EnumName<::TypedEntities::SegmentTrigger> List[] = {
        {::TypedEntities::SegmentTrigger::Rank, "Rank"},
        {::TypedEntities::SegmentTrigger::TotalSpent, "TotalSpent"},
        {::TypedEntities::SegmentTrigger::TotalRecentSpent, "TotalRecentSpent"},
    };
};
