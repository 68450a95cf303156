#pragma once

#include "TypedEntities/SegmentId.h"

namespace GameLogic::Modules::Offers {

// The player's segment, which decides the offers shown.
class ISegmentsCalculator {
public:
    virtual ~ISegmentsCalculator() = default;
    virtual TypedEntities::SegmentId GetCurrentSegment() const = 0;
};

}  // namespace GameLogic::Modules::Offers
