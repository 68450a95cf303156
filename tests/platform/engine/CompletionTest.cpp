/*
 * Tests a value that routines can await before it exists, and what happens to the waiters when it
 * arrives, fails or comes too late. Copies of a Completion share one state: routines hold their
 * own copy while the test ends the original. Ending it does not run the waiters on the spot; they
 * go on in the routine pass of a frame, so the tests step frames by hand and read a log stamped
 * with frame numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "EngineTestSupport.h"
#include "engine/Completion.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "errors/Error.h"
#include "log/EngineLog.h"

namespace Platform::Engine {
namespace {

using Testing::CallLog;
using Testing::Host;
using Testing::Recorder;

// The first Frame call is frame 1, so "@1" means resumed in the first frame after the start.
std::string Stamp(const std::string& what) { return what + "@" + std::to_string(Time::FrameCount()); }

// The log is declared first and so destroyed last, after the application and the routines that
// write to it. The application sits in a unique_ptr so that a test can end it early; `app` and
// `host` must not be used after that.
class CompletionTest : public ::testing::Test {
protected:
    CallLog log;
    std::unique_ptr<HeadlessApplication> application = std::make_unique<HeadlessApplication>();
    HeadlessApplication& app = *application;
    Host& host = GameObject::Create("Host").AddComponent<Host>();

    RoutineHandle Await(Completion<std::string> completion, std::string name) {
        // Captures live in the lambda object and not in the coroutine frame, so that object has to
        // stay alive while the routine is suspended.
        return host.StartRoutine([this, completion, name]() -> Routine {
            std::string value = co_await completion;
            log.push_back(Stamp(name + " got " + value));
        });
    }
};

TEST_F(CompletionTest, WaitersResumeInTheNextRoutinePassNotInsideComplete) {
    Completion<std::string> reply;
    Await(reply, "first");
    Await(reply, "second");
    reply.Complete("ok");
    // Still empty although the reply has ended: Complete returns before a waiter runs, so its
    // caller is not interrupted by their code.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(reply.IsCompleted());
    EXPECT_EQ(reply.Result(), "ok");
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"first got ok@1", "second got ok@1"}));
}

TEST_F(CompletionTest, CompletedDuringUpdateResumesInTheSameFrame) {
    Completion<std::string> reply;
    Await(reply, "waiter");
    auto& recorder = GameObject::Create("Completer").AddComponent<Recorder>(log, "C");
    recorder.OnUpdate = [&](Recorder&) {
        // A Completion ends once, and a second Complete throws, so the check is needed should
        // Update run again.
        if (reply.IsPending()) reply.Complete("from update");
    };
    app.Frame(0.1);
    // The waiter stands between Update and LateUpdate, which is where the routine pass falls
    // within a frame.
    EXPECT_EQ(log, (CallLog{"C:Awake", "C:OnEnable", "C:Start", "C:Update", "waiter got from update@1", "C:LateUpdate"}));
}

TEST_F(CompletionTest, AwaitingAnEndedCompletionContinuesAtOnce) {
    Completion<> done;
    done.Complete();
    host.StartRoutine([&, done]() -> Routine {
        co_await done;
        log.push_back("continued");
    });
    // No frame has run: the routine starts inside StartRoutine, and awaiting an ended completion
    // does not suspend it.
    EXPECT_EQ(log, (CallLog{"continued"}));
}

TEST_F(CompletionTest, FailureIsRethrownInsideTheWaitingRoutine) {
    // The uncaught failure goes to the engine log, and the capture lets the test look for it
    // there.
    ScopedEngineLogCapture capture;
    Completion<int> caught;
    Completion<int> uncaught;
    host.StartRoutine([&, caught]() -> Routine {
        try {
            co_await caught;
        } catch (const InvalidOperationError& e) {
            log.push_back(std::string("caught ") + e.what());
        }
    });
    auto failing = host.StartRoutine([&, uncaught]() -> Routine {
        co_await uncaught;
        log.push_back("not reached");
    });
    caught.Fail(std::make_exception_ptr(InvalidOperationError("no answer")));
    uncaught.Fail(std::make_exception_ptr(InvalidOperationError("broken")));
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"caught no answer"}));
    EXPECT_EQ(failing.Status(), RoutineStatus::Failed);
    EXPECT_TRUE(capture.Contains("broken"));
    // The error is kept, so Result throws it again even after a routine has caught it.
    EXPECT_THROW(static_cast<void>(caught.Result()), InvalidOperationError);
}

TEST_F(CompletionTest, MisuseIsRefused) {
    Completion<int> value;
    EXPECT_THROW(static_cast<void>(value.Result()), InvalidOperationError);
    EXPECT_THROW(value.Fail(nullptr), ArgumentNullError);
    value.Complete(1);
    EXPECT_THROW(value.Complete(2), InvalidOperationError);
    EXPECT_THROW(value.Fail(std::make_exception_ptr(std::runtime_error("late"))), InvalidOperationError);
    // The refused second Complete and the late Fail leave the first value in place.
    EXPECT_EQ(value.Result(), 1);
}

// A unique_ptr cannot be copied, so one waiter can have it. The first in line takes it; the second
// is resumed in the same frame, finds it gone and fails, as does a later call to Result.
TEST_F(CompletionTest, MoveOnlyValueMovesToTheFirstWaiterAndLaterAwaitsAreRefused) {
    ScopedEngineLogCapture capture;
    Completion<std::unique_ptr<std::string>> answer;
    host.StartRoutine([&, answer]() -> Routine {
        std::unique_ptr<std::string> body = co_await answer;
        log.push_back(Stamp("first got " + *body));
    });
    auto second = host.StartRoutine([&, answer]() -> Routine {
        co_await answer;
        log.push_back("not reached");
    });
    answer.Complete(std::make_unique<std::string>("body"));
    EXPECT_EQ(*answer.Result(), "body");  // kept until a waiter takes it
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"first got body@1"}));
    EXPECT_EQ(second.Status(), RoutineStatus::Failed);
    EXPECT_TRUE(capture.Contains("moved to the routine that awaited it"));
    EXPECT_THROW(static_cast<void>(answer.Result()), InvalidOperationError);
}

// The completion is taken by value, which puts a copy in the coroutine's own frame, where it lasts
// through the wait.
Task<std::unique_ptr<int>> Relay(Completion<std::unique_ptr<int>> answer) { co_return co_await answer; }

TEST_F(CompletionTest, TaskAwaitsACompletionAndHandsItsValueOn) {
    Completion<std::unique_ptr<int>> answer;
    host.StartRoutine([&, answer]() -> Routine {
        std::unique_ptr<int> value = co_await Relay(answer);
        log.push_back(Stamp("relayed " + std::to_string(*value)));
    });
    answer.Complete(std::make_unique<int>(42));
    app.Frame(0.1);
    // Task and routine both go on in frame 1, so the extra layer does not cost a frame.
    EXPECT_EQ(log, (CallLog{"relayed 42@1"}));
}

// One waiter is stopped by hand and the other loses its object. A frame passes before the reply
// ends, so both are gone by then, and the late value must wake neither.
TEST_F(CompletionTest, RoutineThatStoppedWaitingIsNotResumed) {
    Completion<std::string> reply;
    auto stopped = Await(reply, "stopped");
    auto& doomed = GameObject::Create("Doomed").AddComponent<Host>();
    doomed.StartRoutine([&, reply]() -> Routine {
        co_await reply;
        log.push_back("not reached");
    });
    host.StopRoutine(stopped);
    doomed.Owner().Destroy();
    app.Frame(0.1);
    reply.Complete("late");
    app.Frame(0.1);
    EXPECT_TRUE(log.empty());
}

TEST_F(CompletionTest, CompletionMayOutliveTheApplication) {
    Completion<std::string> reply;
    RoutineHandle handle = Await(reply, "waiter");
    application.reset();
    // The handle still answers after the application is gone. Completing the reply must then leave
    // the ended routine alone.
    EXPECT_EQ(handle.Status(), RoutineStatus::Stopped);
    reply.Complete("after teardown");
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace Platform::Engine
