/*
 * Works out which balance segment the player belongs to from the current rank and spending. The
 * constructor puts the segments in order of priority once, and GetCurrentSegment walks that order,
 * asking Holds about each trigger, which in turn leaves the comparison to Compare. No result is
 * cached, so a change of rank or spending shows in the next call.
 */
#include "GameLogic/Modules/Offers/SegmentsCalculator.h"

#include <algorithm>
#include <string>
#include <utility>

#include "errors/Error.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::Offers {

using Balance::Segmentation::SegmentData;
using Balance::Segmentation::TriggerData;
using TypedEntities::CompareFunction;
using TypedEntities::SegmentTrigger;

namespace {

// The order of the operands matters to callers, since Holds puts the trigger's value on different
// sides for different types. A value outside the enumeration matches no case and reaches the
// throw.
bool Compare(int left, CompareFunction func, int right) {
    switch (func) {
        case CompareFunction::GEqual:
            return left >= right;
        case CompareFunction::Greater:
            return left > right;
        case CompareFunction::Equal:
            return left == right;
        case CompareFunction::Less:
            return left < right;
        case CompareFunction::LEqual:
            return left <= right;
    }
    throw Platform::ArgumentOutOfRangeError("Specified argument was out of the range of valid values. (Parameter 'func')");
}

}  // namespace

SegmentsCalculator::SegmentsCalculator(std::shared_ptr<const std::vector<SegmentData>> segments,
                                       std::shared_ptr<PlayerState::Statistic::StatState> statState,
                                       std::shared_ptr<Rank::IRankModule> rankModule)
    : _statState(Platform::NotNull(std::move(statState), "statState")),
      _rankModule(Platform::NotNull(std::move(rankModule), "rankModule")) {
    // The table is copied because it is shared and const, and sorting needs a list of its own.
    if (segments) _segments = *segments;
    // The stable sort keeps balance order among equals: priorities 1, 5, 5 become the first 5, the
    // second 5, then 1.
    std::stable_sort(_segments.begin(), _segments.end(),
                     [](const SegmentData& a, const SegmentData& b) { return a.Priority > b.Priority; });
}

TypedEntities::SegmentId SegmentsCalculator::GetCurrentSegment() const {
    if (_segments.empty()) throw Platform::InvalidOperationError("The balance has no segments");
    for (const SegmentData& segment : _segments) {
        // Testing stops at the first trigger that fails, so an invalid trigger after it raises no
        // error. An empty trigger list passes, which hides every segment sorted behind it.
        if (std::all_of(segment.Triggers.begin(), segment.Triggers.end(),
                        [this](const TriggerData& trigger) { return Holds(trigger); }))
            return segment.Id;
    }
    return _segments.back().Id;
}

bool SegmentsCalculator::Holds(const TriggerData& trigger) const {
    switch (trigger.Type) {
        case SegmentTrigger::Rank:
            return Compare(_rankModule->Rank().Value().Value(), trigger.Operator, trigger.Value);
        case SegmentTrigger::TotalSpent:
            return Compare(trigger.Value, trigger.Operator, _statState->TotalSpent);
        case SegmentTrigger::TotalRecentSpent:
            // A segment with such a trigger can be returned only as the fallback, when it is last
            // in the order.
            return false;
    }
    throw Platform::ArgumentOutOfRangeError("Specified argument was out of the range of valid values. (Parameter 'Type')");
}

}  // namespace GameLogic::Modules::Offers
