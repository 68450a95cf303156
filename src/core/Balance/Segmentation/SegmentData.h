/*
 * Describes each player segment as a plain record that owns its list of triggers, where a trigger
 * names a statistic, a comparison and the number to compare with. Nothing is evaluated or sorted
 * here: the table keeps its order, which matters because it decides between segments of equal
 * Priority.
 */
#pragma once

// Player segments: groups of players by rank and money spent, tried by priority.

#include "Balance/BalanceTypes.h"
#include "TypedEntities/CompareFunction.h"
#include "TypedEntities/SegmentTrigger.h"

namespace Balance::Segmentation {

struct TriggerData {
    ::TypedEntities::SegmentTrigger Type = ::TypedEntities::SegmentTrigger::Rank;
    ::TypedEntities::CompareFunction Operator = ::TypedEntities::CompareFunction::GEqual;
    // A whole number, so a threshold cannot carry a fraction. A trigger left at its defaults asks
    // for a Rank of GEqual 0.
    int Value = 0;
};

struct SegmentData {
    SegmentId Id;
    int Priority = 0;  // highest first; equal priorities in table order
    std::vector<TriggerData> Triggers;
};

}  // namespace Balance::Segmentation

template <>
struct Platform::Json::Fields<Balance::Segmentation::TriggerData> {
    static constexpr auto List = std::make_tuple(
        Field("Type", &Balance::Segmentation::TriggerData::Type),
        Field("Operator", &Balance::Segmentation::TriggerData::Operator),
        Field("Value", &Balance::Segmentation::TriggerData::Value));
};

template <>
struct Platform::Json::Fields<Balance::Segmentation::SegmentData> {
    static constexpr auto List = std::make_tuple(
        Field("Id", &Balance::Segmentation::SegmentData::Id),
        Field("Priority", &Balance::Segmentation::SegmentData::Priority),
        Field("Triggers", &Balance::Segmentation::SegmentData::Triggers));
};
