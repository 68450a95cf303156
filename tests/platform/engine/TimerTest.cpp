/*
 * Checks one-shot and repeating timers by stepping a headless application through frames of chosen
 * length, so the expected frame numbers can be worked out by hand. Each test gets a fresh
 * application, and the actions note the frame in which they ran; comparing whole lists proves both
 * when an action ran and that it ran no more often. Creating a timer needs a running application,
 * while disposing one does not.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/HeadlessApplication.h"
#include "engine/Time.h"
#include "engine/Timer.h"
#include "errors/Error.h"

namespace Platform::Engine {
namespace {

using Rx::Subscription;

class TimerTest : public ::testing::Test {
protected:
    std::unique_ptr<HeadlessApplication> application = std::make_unique<HeadlessApplication>();
    // Must be declared after `application`, since members are initialised in order and this one
    // refers to its object.
    HeadlessApplication& app = *application;
    std::vector<std::int64_t> frames;  // frame numbers at which the action ran
    void Record() { frames.push_back(Time::FrameCount()); }
};

TEST_F(TimerTest, AfterRunsOnceWhenItsClockHasPassedTheDelay) {
    struct Case {
        const char* Name;
        TimeKind Clock;
        double Scale;
        std::vector<std::int64_t> Expected;  // six frames of 0.25 s
    };
    const Case cases[] = {
        {"scaled", TimeKind::Scaled, 1.0, {4}},
        {"scaled at double speed", TimeKind::Scaled, 2.0, {2}},
        {"scaled, paused", TimeKind::Scaled, 0.0, {}},
        {"real, paused", TimeKind::Real, 0.0, {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        frames.clear();
        Time::SetTimeScale(c.Scale);
        // The cases share one application whose frame count keeps rising, so frames are noted
        // relative to the case's start. The second case expects 2, as 0.25 s at double speed is
        // 0.5 s a frame.
        std::int64_t start = Time::FrameCount();
        Subscription timer = Timer::After(1.0, [&] { frames.push_back(Time::FrameCount() - start); }, c.Clock);
        app.Frames(6, 0.25);
        EXPECT_EQ(frames, c.Expected);
    }
}

TEST_F(TimerTest, ZeroDelayRunsInTheNextFrame) {
    Subscription timer = Timer::After(0.0, [&] { Record(); });
    EXPECT_TRUE(frames.empty());
    app.Frame(0.0);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1}));
}

TEST_F(TimerTest, IntervalTicksEveryPeriodAndDropsTicksALongFrameSpans) {
    std::vector<std::int64_t> ticks;
    Subscription timer = Timer::Interval(1.0, [&](std::int64_t tick) {
        ticks.push_back(tick);
        Record();
    });
    app.Frames(4, 0.5);  // ticks at 1.0 s and 2.0 s
    app.Frame(3.25);     // 5.25 s: once, not three times
    app.Frame(0.5);      // 5.75 s: the next tick is due at 6.0 s
    app.Frame(0.25);     // 6.0 s
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 4, 5, 7}));
    // Ticks are numbered by calls, not by elapsed periods: the long frame passes 3.0, 4.0 and 5.0
    // s yet yields the single number 2.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 1, 2, 3}));
}

TEST_F(TimerTest, DisposingCancelsAlsoFromInsideTheAction) {
    Subscription once = Timer::After(0.5, [&] { Record(); });
    once.Dispose();
    // Optional so that the action can capture the variable by reference before the subscription
    // exists; it is filled before the first frame can run the action.
    std::optional<Subscription> interval;
    interval = Timer::Interval(0.5, [&](std::int64_t tick) {
        Record();
        if (tick == 1) interval->Dispose();
    });
    app.Frames(6, 0.5);
    // Had the disposed one-shot run, frame 1 would appear twice; had the interval gone on after
    // its second tick, 3 would follow.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(app.Scheduler().PendingCount(), 0u);
}

TEST_F(TimerTest, SubscriptionOutlivingTheApplicationDisposesSafely) {
    Subscription timer = Timer::After(1.0, [] {});
    application.reset();
    timer.Dispose();
    EXPECT_THROW(static_cast<void>(Timer::After(1.0, [] {})), InvalidOperationError);  // none runs now
}

TEST_F(TimerTest, InvalidArgumentsAreRefused) {
    EXPECT_THROW(static_cast<void>(Timer::Interval(0.0, [](std::int64_t) {})), ArgumentOutOfRangeError);
    EXPECT_THROW(static_cast<void>(Timer::Interval(-1.0, [](std::int64_t) {})), ArgumentOutOfRangeError);
    EXPECT_THROW(static_cast<void>(Timer::After(1.0, nullptr)), ArgumentNullError);
}

}  // namespace
}  // namespace Platform::Engine
