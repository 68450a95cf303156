/*
 * Checks that a hand-driven clock accepts zero and positive steps and keeps its reading after a
 * refused one, and that the system clock's readings start near zero and do not decrease.
 */
#include <gtest/gtest.h>

#include "errors/Error.h"
#include "time/ManualMonotonicClock.h"
#include "time/SystemMonotonicClock.h"

namespace Platform {
namespace {

TEST(MonotonicClockTest, ManualClockMovesOnlyForward) {
    ManualMonotonicClock clock(TimeSpan::FromSeconds(5));
    EXPECT_EQ(clock.Elapsed(), TimeSpan::FromSeconds(5));
    clock.Advance(TimeSpan::FromTicks(1));
    clock.Advance(TimeSpan::Zero());
    EXPECT_EQ(clock.Elapsed(), TimeSpan::FromTicks(50'000'001));
    EXPECT_THROW(clock.Advance(TimeSpan::FromTicks(-1)), ArgumentOutOfRangeError);
    EXPECT_EQ(clock.Elapsed(), TimeSpan::FromTicks(50'000'001));
    // The clock already stands above zero, so adding the largest span overflows; from a zero start
    // the sum would still fit.
    EXPECT_THROW(clock.Advance(TimeSpan::MaxValue()), OverflowError);
    EXPECT_THROW(ManualMonotonicClock(TimeSpan::FromTicks(-1)), ArgumentOutOfRangeError);
}

TEST(MonotonicClockTest, SystemClockStartsAtZeroAndNeverGoesBack) {
    SystemMonotonicClock clock;
    TimeSpan previous = clock.Elapsed();
    EXPECT_GE(previous, TimeSpan::Zero());
    EXPECT_LT(previous, TimeSpan::FromSeconds(60));
    for (int i = 0; i < 1000; ++i) {
        TimeSpan now = clock.Elapsed();
        EXPECT_GE(now, previous);
        // Each reading becomes the next lower bound, so equal neighbours pass.
        previous = now;
    }
}

}  // namespace
}  // namespace Platform
