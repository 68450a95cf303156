/*
 * Checks that actions handed to the main-thread scheduler run at the right point of the right
 * frame. Post queues an action for a later frame, Delay for when its clock has run long enough,
 * and both return a subscription that can cancel it. The tests step frames by hand and compare log
 * entries stamped with the frame number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "EngineTestSupport.h"
#include "engine/MainThreadScheduler.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "errors/Error.h"
#include "log/EngineLog.h"

namespace Platform::Engine {
namespace {

using Testing::CallLog;
using Testing::Recorder;

std::string Stamp(const std::string& what) { return what + "@" + std::to_string(Time::FrameCount()); }

class SchedulerTest : public ::testing::Test {
protected:
    CallLog log;
    HeadlessApplication app;
    MainThreadScheduler& scheduler = app.Scheduler();
    Rx::DisposableList subscriptions;
};

// Everything is requested in Update of frame 1 and runs in frame 2, where the log gives the order:
// Update, routines, posted actions, LateUpdate, end-of-frame routines, end-of-frame actions,
// destruction.
TEST_F(SchedulerTest, PostedActionsRunAtTheirPointOfALaterFrame) {
    auto& recorder = GameObject::Create("A").AddComponent<Recorder>(log, "A");
    recorder.OnUpdate = [&](Recorder& self) {
        if (Time::FrameCount() != 1) return;
        subscriptions += scheduler.Post([&] { log.push_back(Stamp("update action")); });
        subscriptions += scheduler.Post([&] { log.push_back(Stamp("end action")); }, FramePoint::EndOfFrame);
        subscriptions += scheduler.Post([&] { self.Owner().Destroy(); }, FramePoint::EndOfFrame);
        self.StartRoutine([&]() -> Routine {
            co_await WaitForNextFrame();
            log.push_back(Stamp("routine"));
            co_await WaitForEndOfFrame();
            log.push_back(Stamp("end routine"));
        });
    };
    recorder.OnDestroyed = [&](Recorder&) { log.push_back(Stamp("destroyed")); };
    app.Frame(0.1);
    log.clear();
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"A:Update", "routine@2", "update action@2", "A:LateUpdate", "end routine@2", "end action@2",
                            "A:OnDisable", "A:OnDestroy", "destroyed@2"}));
}

// The inner action waits for frame 2 even though it is posted while frame 1 is running its
// actions, so actions that repost themselves cannot hold up a frame.
TEST_F(SchedulerTest, ActionPostedByAnActionRunsInTheNextFrame) {
    subscriptions += scheduler.Post([&] {
        log.push_back(Stamp("outer"));
        subscriptions += scheduler.Post([&] { log.push_back(Stamp("inner")); });
    });
    app.Frames(3, 0.1);
    EXPECT_EQ(log, (CallLog{"outer@1", "inner@2"}));
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

// At scale 0.5 a frame of 0.25 s adds 0.125 s of scaled time: 1.0 s takes 8 frames, against 4 on
// the real clock.
TEST_F(SchedulerTest, DelayRunsOnItsClock) {
    Time::SetTimeScale(0.5);
    subscriptions += scheduler.Delay(1.0, TimeKind::Scaled, [&] { log.push_back(Stamp("scaled")); });
    subscriptions += scheduler.Delay(1.0, TimeKind::Real, [&] { log.push_back(Stamp("real")); });
    app.Frames(8, 0.25);
    EXPECT_EQ(log, (CallLog{"real@4", "scaled@8"}));
}

TEST_F(SchedulerTest, DisposingCancelsAndReleasesTheAction) {
    auto captured = std::make_shared<int>(0);
    Rx::Subscription cancelled = scheduler.Post([captured] { ++*captured; });
    EXPECT_EQ(captured.use_count(), 2);
    cancelled.Dispose();
    EXPECT_EQ(captured.use_count(), 1);
    // Declared ahead of the action that refers to it; the action runs in a later frame, when it
    // has been filled.
    std::optional<Rx::Subscription> self;
    self = scheduler.Post([&] {
        self->Dispose();  // from inside: the running action is not destroyed under itself
        log.push_back("ran");
    });
    app.Frames(2, 0.1);
    EXPECT_EQ(log, (CallLog{"ran"}));
    EXPECT_EQ(*captured, 0);
}

// The exception neither leaves Frame nor keeps the second action from running in the same frame.
TEST_F(SchedulerTest, FailingActionIsLoggedAndTheOthersRun) {
    ScopedEngineLogCapture capture;
    subscriptions += scheduler.Post([] { throw InvalidOperationError("action failed"); });
    subscriptions += scheduler.Post([&] { log.push_back("second"); });
    app.Frame(0.1);
    EXPECT_TRUE(capture.Contains("action failed"));
    EXPECT_EQ(log, (CallLog{"second"}));
    EXPECT_THROW(static_cast<void>(scheduler.Post(nullptr)), ArgumentNullError);
}

}  // namespace
}  // namespace Platform::Engine
