#pragma once

// Player segments: groups of players by rank and money spent, tried by priority.

#include "Balance/BalanceTypes.h"
#include "TypedEntities/CompareFunction.h"
#include "TypedEntities/SegmentTrigger.h"

namespace Balance::Segmentation {

struct TriggerData {
    ::TypedEntities::SegmentTrigger Type = ::TypedEntities::SegmentTrigger::Rank;
    ::TypedEntities::CompareFunction Operator = ::TypedEntities::CompareFunction::GEqual;
    int Value = 0;
};

struct SegmentData {
    SegmentId Id;
    int Priority = 0;  // highest first; equal priorities in table order
    std::vector<TriggerData> Triggers;
};

}  // namespace Balance::Segmentation
