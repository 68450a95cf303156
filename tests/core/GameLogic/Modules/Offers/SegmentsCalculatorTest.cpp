/*
 * Checks which segment a SegmentsCalculator picks for a player's rank and total spending. Current
 * builds a new calculator over a given segment list and returns the chosen id as text, so the
 * tests share no state. Segments are tried from the highest priority down and the first whose
 * triggers hold wins; if none holds, the lowest priority is returned. The last test covers the two
 * inputs that throw instead of giving a segment.
 */
#include "GameLogic/Modules/Offers/SegmentsCalculator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "errors/Error.h"
#include "support/FakeRankModule.h"

namespace {

using Balance::Segmentation::SegmentData;
using Balance::Segmentation::TriggerData;
using GameLogic::Modules::Offers::SegmentsCalculator;
using TypedEntities::CompareFunction;
using TypedEntities::SegmentId;
using TypedEntities::SegmentTrigger;

SegmentData Segment(const char* id, int priority, std::vector<TriggerData> triggers) {
    return SegmentData{SegmentId(id), priority, std::move(triggers)};
}

// The list is moved into a shared const vector, so each call works on its own copy and the
// caller's balance can be used again for the next row.
std::string Current(std::vector<SegmentData> segments, int rank, int spent) {
    auto stats = std::make_shared<PlayerState::Statistic::StatState>();
    stats->TotalSpent = spent;
    const SegmentsCalculator calculator(std::make_shared<const std::vector<SegmentData>>(std::move(segments)), stats,
                                        std::make_shared<CoreTests::FakeRankModule>(rank));
    return calculator.GetCurrentSegment().ToString();
}

TEST(SegmentsCalculatorTest, TheFirstSegmentByPriorityWhoseTriggersHoldElseTheLast) {
    const TriggerData rankAtLeast10{SegmentTrigger::Rank, CompareFunction::GEqual, 10};
    const TriggerData spentAtMost100{SegmentTrigger::TotalSpent, CompareFunction::GEqual, 100};  // 100 >= spent
    const TriggerData recent{SegmentTrigger::TotalRecentSpent, CompareFunction::GEqual, 0};
    // Listed out of priority order on purpose: the calculator has to try recent (30), veterans
    // (20), any (10) and then fallback (0).
    const std::vector<SegmentData> balance = {Segment("fallback", 0, {rankAtLeast10}),
                                              Segment("veterans", 20, {rankAtLeast10, spentAtMost100}),
                                              Segment("recent", 30, {recent}), Segment("any", 10, {})};
    struct Case {
        int rank;
        int spent;
        const char* expected;
    } const cases[] = {
        {12, 50, "veterans"},   // the edge case: rank 12 who spent 50 holds
        {12, 150, "any"},       // who spent 150 does not: the value is on the left
        {12, 100, "veterans"},  // 100 >= 100
        {9, 0, "any"},
    };
    for (const Case& row : cases) {
        // The trace number joins both inputs, so a failure at rank 12 with 150 spent shows as
        // 12150.
        SCOPED_TRACE(row.rank * 1000 + row.spent);
        EXPECT_EQ(Current(balance, row.rank, row.spent), row.expected);
    }
    // Nothing holds: the lowest priority, even one whose triggers fail; a recent-spend trigger never holds.
    EXPECT_EQ(Current({Segment("recent", 5, {recent}), Segment("low", 1, {rankAtLeast10})}, 1, 0), "low");
    EXPECT_EQ(Current({Segment("low", 1, {rankAtLeast10}), Segment("recent", 0, {recent})}, 1, 0), "recent");
    // Equal priorities keep balance order.
    EXPECT_EQ(Current({Segment("first", 1, {}), Segment("second", 1, {})}, 1, 0), "first");
}

TEST(SegmentsCalculatorTest, EachOperatorReadsRankOnTheLeftAndTheValueLeftOfTheSpending) {
    struct Case {
        CompareFunction op;
        // With a trigger value of 5, rank 6 is read as 6 op 5 but spending 6 as 5 op 6, so GEqual
        // gives true for the first and false for the second.
        bool rank5vs5, rank6vs5, value5vsSpent6;
    } const cases[] = {
        {CompareFunction::GEqual, true, true, false}, {CompareFunction::Greater, false, true, false},
        {CompareFunction::Equal, true, false, false}, {CompareFunction::Less, false, false, true},
        {CompareFunction::LEqual, true, false, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.op));
        const auto holds = [&](SegmentTrigger type, int rank, int spent) {
            // "no" has no triggers and a lower priority, so it wins exactly when the trigger of
            // "yes" fails; the returned id thus tells the result of one comparison.
            return Current({Segment("yes", 1, {{type, row.op, 5}}), Segment("no", 0, {})}, rank, spent) == "yes";
        };
        EXPECT_EQ(holds(SegmentTrigger::Rank, 5, 0), row.rank5vs5);
        EXPECT_EQ(holds(SegmentTrigger::Rank, 6, 0), row.rank6vs5);
        EXPECT_EQ(holds(SegmentTrigger::TotalSpent, 1, 6), row.value5vsSpent6);
    }
}

TEST(SegmentsCalculatorTest, NoSegmentsOrAnUnknownOperatorFail) {
    // With an empty list there is no last segment to fall back on, so the call throws.
    EXPECT_THROW(Current({}, 1, 0), Platform::InvalidOperationError);
    try {
        Current({Segment("bad", 1, {{SegmentTrigger::Rank, static_cast<CompareFunction>(9), 1}})}, 1, 0);
        // Reached only if nothing was thrown; without it the test would pass when the operator is
        // accepted.
        FAIL() << "expected an ArgumentOutOfRangeError";
    } catch (const Platform::ArgumentOutOfRangeError& error) {
        EXPECT_NE(std::string(error.what()).find("(Parameter 'func')"), std::string::npos);
    }
}

}  // namespace
