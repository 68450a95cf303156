/*
 * Checks that a timing segment logs its name and the elapsed whole milliseconds when it ends. A
 * manual clock sets the durations.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Utils/WatchSegment.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "time/ManualMonotonicClock.h"

namespace Utils {
namespace {

TEST(WatchSegmentTest, WritesTheWholeMillisecondsOnceWhenDisposed) {
    auto clock = std::make_shared<Platform::ManualMonotonicClock>();
    Platform::ScopedEngineLogCapture log;
    {
        WatchSegment segment("[INIT] Start scenario", clock);
        clock->Advance(Platform::TimeSpan::FromSeconds(1.5));
        segment.Dispose();
        // These ticks fall between the segments. Counted into the second, they would make 1.9998
        // ms and print 1ms.
        clock->Advance(Platform::TimeSpan::FromTicks(9999));
        WatchSegment second("[INIT] Bind screens", clock);
        clock->Advance(Platform::TimeSpan::FromTicks(9999));  // 0.9999 ms
    }
    // The first segment also leaves scope after its Dispose, yet adds no third line.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].Text, "[INIT] Start scenario : [1500ms]");
    EXPECT_EQ(log.Lines()[1].Text, "[INIT] Bind screens : [0ms]");
    EXPECT_THROW(WatchSegment("x", nullptr), Platform::ArgumentNullError);
}

}  // namespace
}  // namespace Utils
