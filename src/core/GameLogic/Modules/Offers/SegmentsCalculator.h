#pragma once

#include <memory>
#include <vector>

#include "Balance/Segmentation/SegmentData.h"
#include "GameLogic/Modules/Offers/ISegmentsCalculator.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "PlayerState/Statistic/StatState.h"

namespace GameLogic::Modules::Offers {

// The player's segment: the first segment, by descending priority (equal priorities in balance
// order), whose triggers all hold, tested in order; a segment without triggers always holds. When
// none holds, the segment of the lowest priority. A trigger holds by its type:
// - Rank: rank <op> Value, the rank on the left (GEqual 10: a rank of 10 or more);
// - TotalSpent: Value <op> TotalSpent, the trigger's value on the LEFT (GEqual 100 holds while the
//   player has spent at most 100; Less 0 holds once anything has been spent). The balances are
//   written for this order, so it is kept;
// - TotalRecentSpent: never.
class SegmentsCalculator final : public ISegmentsCalculator {
public:
    // Absent segments are none. Empty other arguments are an ArgumentNullError.
    SegmentsCalculator(std::shared_ptr<const std::vector<Balance::Segmentation::SegmentData>> segments,
                       std::shared_ptr<PlayerState::Statistic::StatState> statState,
                       std::shared_ptr<Rank::IRankModule> rankModule);

    // Without segments an InvalidOperationError "The balance has no segments"; a trigger type or an
    // operator outside their enumerations an ArgumentOutOfRangeError.
    TypedEntities::SegmentId GetCurrentSegment() const override;

private:
    bool Holds(const Balance::Segmentation::TriggerData& trigger) const;

    std::vector<Balance::Segmentation::SegmentData> _segments;
    std::shared_ptr<PlayerState::Statistic::StatState> _statState;
    std::shared_ptr<Rank::IRankModule> _rankModule;
};

}  // namespace GameLogic::Modules::Offers
