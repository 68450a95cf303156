/*
 * Drives coroutines through a headless application one frame at a time and checks when they
 * resume, how they end and when their frames are freed. A host starts a routine, whose body runs
 * inside that call up to its first wait; each app.Frame then moves it on. Bodies write stamped
 * entries such as "second@1" to a shared log, so comparing the log checks both order and frame
 * number. Freed frames show through a counter raised by a local's destructor or through shared_ptr
 * use counts. Failures are read from the handle's status and the captured engine log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/WeakRef.h"
#include "errors/Error.h"
#include "log/EngineLog.h"

namespace Platform::Engine {
namespace {

using Testing::CallLog;
using Testing::Host;
using Testing::Recorder;

// Counts destructions: placed in a routine's body, it shows that the frame has been destroyed.
struct Sentinel {
    // Must point to a counter that outlives the frame, since the destructor writes through it
    // whenever the frame goes, even on a stop.
    int* Destroyed;
    ~Sentinel() { ++*Destroyed; }
};

// Ties an entry to the frame it was written in: "first" written before any frame has run becomes
// "first@0".
std::string Stamp(const std::string& what) { return what + "@" + std::to_string(Time::FrameCount()); }

// Two waits split the body into three parts, so an undisturbed run takes the start call plus two
// frames. The pointers are copied into the coroutine frame, but what they point to has to outlive
// it.
Routine Steps(CallLog* log, int* destroyed) {
    Sentinel sentinel{destroyed};
    log->push_back(Stamp("first"));
    co_await WaitForNextFrame();
    log->push_back(Stamp("second"));
    co_await WaitForNextFrame();
    log->push_back(Stamp("third"));
}

// Has no end of its own: a rise in the destroyed counter therefore means that somebody stopped it.
// Each pass logs before it waits, so the first tick falls inside the start call.
Routine Forever(CallLog* log, int* destroyed) {
    Sentinel sentinel{destroyed};
    for (;;) {
        log->push_back(Stamp("tick"));
        co_await WaitForNextFrame();
    }
}

// The wait comes before the throw so that the failure happens inside a frame, when the start call
// has long returned.
Routine Throwing(CallLog* log) {
    log->push_back("before");
    co_await WaitForNextFrame();
    throw InvalidOperationError("routine failed");
}

class RoutineTest : public ::testing::Test {
protected:
    // The log and the counter stand before app because members are destroyed in reverse order: a
    // routine still suspended at the end of a test holds pointers to both.
    CallLog log;
    int destroyed = 0;
    HeadlessApplication app;
    // Initialised after app, in order of declaration, so the object is created while the
    // application exists.
    Host& host = GameObject::Create("Host").AddComponent<Host>();
};

// Three parts need the start call and two frames. After the last one the local in the body is
// destroyed and the host no longer counts the routine, with no further frame needed.
TEST_F(RoutineTest, RunsToItsFirstWaitInsideTheStartCallThenOncePerFrame) {
    RoutineHandle handle = host.StartRoutine(Steps(&log, &destroyed));
    EXPECT_EQ(log, (CallLog{"first@0"}));
    EXPECT_TRUE(handle.IsRunning());
    app.Frame(0.1);
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"first@0", "second@1", "third@2"}));
    EXPECT_EQ(handle.Status(), RoutineStatus::Finished);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineWithoutWaitHasFinishedWhenStartReturns) {
    auto handle = host.StartRoutine([&]() -> Routine {
        log.push_back("done");
        // Makes the lambda a coroutine. Without a co_ keyword in its body it would be an ordinary
        // function that returns no Routine.
        co_return;
    });
    EXPECT_EQ(log, (CallLog{"done"}));
    EXPECT_EQ(handle.Status(), RoutineStatus::Finished);
}

// Covers waits begun in the middle of a frame. Frame 2 shows the routine pass between Update and
// LateUpdate; a wait begun in Update of frame 1 still skips that frame's pass and resumes in the
// one after.
TEST_F(RoutineTest, WaitsResumeAtTheirPointOfTheFrame) {
    // Adding the component to an active object logs Awake and OnEnable at once, while Start waits
    // for the first frame.
    auto& recorder = host.Owner().AddComponent<Recorder>(log, "C");
    recorder.OnUpdate = [&](Recorder& self) {
        // Update runs in both frames; without this guard the second one would start another pair
        // of routines and add their entries.
        if (Time::FrameCount() != 1) return;
        self.StartRoutine([&]() -> Routine {
            co_await WaitForNextFrame();  // begun in frame 1: resumes in frame 2
            log.push_back(Stamp("next frame"));
        });
        self.StartRoutine([&]() -> Routine {
            co_await WaitForEndOfFrame();  // this frame, after LateUpdate
            log.push_back(Stamp("end of frame"));
            co_await WaitForEndOfFrame();  // begun at the end of frame 1: end of frame 2
            log.push_back(Stamp("end of next frame"));
        });
    };
    app.Frame(0.1);
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"C:Awake", "C:OnEnable", "C:Start", "C:Update", "C:LateUpdate", "end of frame@1", "C:Update",
                            "next frame@2", "C:LateUpdate", "end of next frame@2"}));
}

// Both clocks wait for 1.0 second. At scale 2 a frame of 0.25 s counts as 0.5 s of scaled time, so
// two frames suffice, while the real clock still needs four.
TEST_F(RoutineTest, TimedWaitsFollowTheirClock) {
    struct Case {
        const char* Name;
        double Scale;
        bool Real;
        int ExpectedFrame;  // frames of 0.25 s; 0 = not within 8 frames
    };
    // A step of 0.25 is exact in binary, so four steps add up to exactly 1.0 and the expected
    // frame cannot slip by one through rounding.
    const Case cases[] = {
        {"scaled", 1.0, false, 4},
        {"scaled, double speed", 2.0, false, 2},
        {"scaled, paused", 0.0, false, 0},
        {"real, paused", 0.0, true, 4},
        {"real, double speed", 2.0, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Time::SetTimeScale(c.Scale);
        // Zero can stand for "not resumed" because a resumption takes place in a frame, where the
        // count is at least 1.
        std::int64_t resumedAt = 0;
        // The frame count runs on from case to case, so the result is measured from here and not
        // from zero.
        std::int64_t start = Time::FrameCount();
        auto handle = host.StartRoutine([&resumedAt, real = c.Real]() -> Routine {
            if (real) co_await WaitForRealSeconds(1.0);
            else co_await WaitForSeconds(1.0);
            resumedAt = Time::FrameCount();
        });
        for (int i = 0; i < 8 && resumedAt == 0; ++i) app.Frame(0.25);
        EXPECT_EQ(resumedAt == 0 ? 0 : resumedAt - start, c.ExpectedFrame);
        // In the paused case the routine is still waiting here. It holds a reference to resumedAt,
        // which dies with this pass of the loop, so it must not be left to run on.
        host.StopRoutine(handle);
    }
}

// A wait of no length still suspends: the flag is false after the start call and true after one
// frame, even though that frame adds 0.0 seconds.
TEST_F(RoutineTest, ZeroOrNegativeSecondsWaitOneFrame) {
    for (double seconds : {0.0, -1.0}) {
        bool resumed = false;
        host.StartRoutine([&resumed, seconds]() -> Routine {
            co_await WaitForSeconds(seconds);
            resumed = true;
        });
        EXPECT_FALSE(resumed);
        app.Frame(0.0);
        EXPECT_TRUE(resumed);
    }
}

// Counts the calls of the predicate. The start call makes two, one that passes without suspending
// and one that fails; two closed frames bring the count to 4, and the frame after opening makes it
// 5.
TEST_F(RoutineTest, WaitUntilTestsAtOnceThenOncePerFrame) {
    int tests = 0;
    bool open = true;
    auto handle = host.StartRoutine([&]() -> Routine {
        co_await WaitUntil([&] { ++tests; return open; });
        log.push_back(Stamp("passed at once"));
        open = false;
        co_await WaitUntil([&] { ++tests; return open; });
        log.push_back(Stamp("passed later"));
    });
    EXPECT_EQ(log, (CallLog{"passed at once@0"}));
    EXPECT_EQ(tests, 2);
    app.Frame(0.1);
    app.Frame(0.1);
    EXPECT_EQ(tests, 4);
    open = true;
    app.Frame(0.1);
    EXPECT_EQ(log.back(), "passed later@3");
    EXPECT_EQ(tests, 5);
}

// An exception from a condition counts as a failure of the routine that waits on it: it does not
// come out of Frame but goes to the engine log.
TEST_F(RoutineTest, FailingPredicateEndsItsRoutine) {
    ScopedEngineLogCapture capture;
    bool fail = false;
    auto handle = host.StartRoutine([&]() -> Routine {
        co_await WaitUntil([&]() -> bool {
            if (fail) throw InvalidOperationError("condition broke");
            return false;
        });
        log.push_back("not reached");
    });
    // Set only now because the predicate is first tested inside the start call, where it has to
    // return false so that the throw happens in a frame.
    fail = true;
    app.Frame(0.1);
    EXPECT_EQ(handle.Status(), RoutineStatus::Failed);
    EXPECT_TRUE(capture.Contains("condition broke"));
    EXPECT_TRUE(log.empty());
}

// The static assertions fix which predicates compile; the use counts then check that a named
// predicate is copied into the wait and that the copies are released with the routine.
TEST_F(RoutineTest, WaitUntilTakesNamedPredicatesAndTemporariesOnlyWhenTriviallyDestructible) {
    auto flag = std::make_shared<bool>(false);
    auto owning = [flag] { return *flag; };
    auto borrowing = [&flag] { return *flag; };
    // GCC 12 destroys a lambda temporary inside co_await twice: an owning temporary is refused.
    static_assert(!WaitUntilPredicate<decltype(owning)>);
    // std::function has a non-trivial destructor whatever it holds, so a temporary one is refused
    // as well.
    static_assert(!WaitUntilPredicate<std::function<bool()>>);
    // A named predicate arrives as an lvalue reference and is accepted although it owns something,
    // because its own variable keeps it alive.
    static_assert(WaitUntilPredicate<decltype(owning)&>);
    // Captures by reference only, so there is nothing for its destructor to release.
    static_assert(WaitUntilPredicate<decltype(borrowing)>);
    static_assert(WaitUntilPredicate<bool (*)()>);
    static_assert(!std::is_constructible_v<WaitUntil, int>);
    // Callable, but without a result that could be tested as a condition.
    static_assert(!std::is_constructible_v<WaitUntil, void (*)()>);

    // Already 2 here: flag itself and the copy inside owning. The lambda named borrowing adds
    // none.
    const long owners = flag.use_count();
    auto handle = host.StartRoutine([flag]() -> Routine {
        auto isSet = [flag] { return *flag; };
        co_await WaitUntil(isSet);
    });
    EXPECT_EQ(flag.use_count(), owners + 3);  // the closure, the named predicate, the wait's copy
    *flag = true;
    app.Frame(0.1);
    EXPECT_EQ(handle.Status(), RoutineStatus::Finished);
    EXPECT_EQ(flag.use_count(), owners);
    // A null function pointer passes the compile-time check, so it has to be refused when the wait
    // is constructed.
    EXPECT_THROW(WaitUntil(static_cast<bool (*)()>(nullptr)), ArgumentNullError);
}

// A stop from inside the predicate must not free the frame at once, because the running
// predicate's captures lie in it. The status is Stopped afterwards, the frame is gone once, and
// the body does not continue although the predicate returned true.
TEST_F(RoutineTest, PredicateThatStopsItsOwnRoutineEndsItAsThePredicateReturns) {
    const char* ways[] = {"StopRoutine", "StopAllRoutines", "deactivate the host"};
    for (std::string way : ways) {
        SCOPED_TRACE(way);
        log.clear();
        auto& target = GameObject::Create("Target").AddComponent<Host>();
        RoutineHandle handle;
        // Keeps the predicate passive during the start call, which tests it once before handle has
        // been assigned.
        bool armed = false;
        // The counter adds up over the three rounds, so each one compares with its own starting
        // value.
        int before = destroyed;
        handle = target.StartRoutine([&]() -> Routine {
            Sentinel sentinel{&destroyed};
            co_await WaitUntil([&] {
                if (!armed) return false;
                if (way == "StopRoutine") target.StopRoutine(handle);
                else if (way == "StopAllRoutines") target.StopAllRoutines();
                else target.Owner().SetActive(false);
                log.push_back("predicate returns");  // its captures live in the routine's frame
                return true;
            });
            log.push_back("not reached");
        });
        armed = true;
        app.Frame(0.1);
        EXPECT_EQ(handle.Status(), RoutineStatus::Stopped);
        EXPECT_EQ(destroyed, before + 1);
        EXPECT_EQ(log, (CallLog{"predicate returns"}));
        EXPECT_EQ(target.RunningRoutineCount(), 0u);
    }
}

// Does its work around a single wait, with success or failure decided after it, so both outcomes
// take one frame.
Routine Child(CallLog* log, bool fail) {
    log->push_back(Stamp("child starts"));
    co_await WaitForNextFrame();
    if (fail) throw InvalidOperationError("child failed");
    log->push_back(Stamp("child ends"));
}

// Nesting costs no frames of its own. In frame 1 the first child ends, the parent goes on and the
// second child begins, all with the stamp @1; the failure in frame 2 lands in the parent's catch
// block.
TEST_F(RoutineTest, AwaitedRoutineRunsNestedAndItsFailureReachesTheAwaiter) {
    host.StartRoutine([&]() -> Routine {
        co_await Child(&log, false);
        log.push_back(Stamp("parent resumes"));
        try {
            co_await Child(&log, true);
        } catch (const InvalidOperationError& e) {
            log.push_back(Stamp(std::string("caught ") + e.what()));
        }
    });
    EXPECT_EQ(log, (CallLog{"child starts@0"}));
    app.Frame(0.1);
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"child starts@0", "child ends@1", "parent resumes@1", "child starts@1",
                            "caught child failed@2"}));
}

// The exception passes through the child and the parent, yet one line reaches the log, because
// only the routine that was started reports it.
TEST_F(RoutineTest, UncaughtNestedFailureEndsTheWholeRoutineOnce) {
    ScopedEngineLogCapture capture;
    auto handle = host.StartRoutine([&]() -> Routine {
        co_await Child(&log, true);
        log.push_back("not reached");
    });
    app.Frame(0.1);
    EXPECT_EQ(handle.Status(), RoutineStatus::Failed);
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(log, (CallLog{"child starts@0"}));
}

// Suspends once before it returns or throws, so that an awaiter started after it finds it still
// running.
Routine OneFrameThen(bool fail) {
    co_await WaitForNextFrame();
    if (fail) throw InvalidOperationError("awaited failed");
}

// Awaiting a handle yields the other routine's status and does not rethrow its failure. The
// awaiter lives on another host, so the stop in the last round leaves it untouched.
TEST_F(RoutineTest, AwaitingAHandleResumesWhenThatRoutineEndsWhateverTheOutcome) {
    ScopedEngineLogCapture capture;
    auto& other = GameObject::Create("Other").AddComponent<Host>();
    const char* outcomes[] = {"finished", "failed", "stopped"};
    for (std::string outcome : outcomes) {
        SCOPED_TRACE(outcome);
        log.clear();
        RoutineHandle awaited = outcome == "stopped" ? other.StartRoutine(Forever(&log, &destroyed))
                                                     : other.StartRoutine(OneFrameThen(outcome == "failed"));
        // The handle is captured by copy; the closure needs no reference to the loop's variable.
        host.StartRoutine([&log = log, awaited]() -> Routine {
            RoutineStatus status = co_await awaited;
            log.push_back(Stamp(status == RoutineStatus::Finished ? "finished"
                                : status == RoutineStatus::Failed ? "failed"
                                : status == RoutineStatus::Stopped ? "stopped"
                                                                   : "?"));
        });
        std::int64_t frame = Time::FrameCount();
        if (outcome == "stopped") {
            other.StopRoutine(awaited);  // between frames: the awaiter resumes inside the call
        } else {
            app.Frame(0.1);  // ends in the routine pass of this frame
            ++frame;
        }
        ASSERT_FALSE(log.empty());
        // The rounds expect "finished@1", "failed@2" and "stopped@2": the last one runs no frame,
        // so its number stays the same.
        EXPECT_EQ(log.back(), outcome + "@" + std::to_string(frame));
    }
}

// Steps ends in frame 2 and its awaiter continues in that same frame. Awaiting the ended routine a
// second time does not suspend, so "again" has the same stamp.
TEST_F(RoutineTest, AwaitingAFinishedRoutineResumesInTheSameFramePass) {
    RoutineHandle awaited = host.StartRoutine(Steps(&log, &destroyed));
    host.StartRoutine([&log = log, awaited]() -> Routine {
        RoutineStatus status = co_await awaited;
        log.push_back(Stamp(status == RoutineStatus::Finished ? "awaiter resumes" : "wrong status"));
        co_await awaited;  // ended already: continues at once
        log.push_back(Stamp("again"));
    });
    app.Frame(0.1);
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"first@0", "second@1", "third@2", "awaiter resumes@2", "again@2"}));
}

TEST_F(RoutineTest, WaitingForItselfFailsTheRoutine) {
    ScopedEngineLogCapture capture;
    // The body needs its own handle, which exists only once the start call has returned. A shared
    // object lets the closure see the value assigned later.
    auto self = std::make_shared<RoutineHandle>();
    *self = host.StartRoutine([self]() -> Routine {
        // Gives the start call time to return and fill in the handle; without this wait the next
        // line would find an empty one.
        co_await WaitForNextFrame();
        co_await *self;
    });
    app.Frame(0.1);
    EXPECT_EQ(self->Status(), RoutineStatus::Failed);
    EXPECT_TRUE(capture.Contains("A routine cannot wait for itself"));
    *self = RoutineHandle();  // breaks the cycle through the closure
}

// The result is a unique_ptr, which cannot be copied, so this compiles only if the value is moved
// on its whole way to the awaiter.
Task<std::unique_ptr<std::string>> Fetch(CallLog* log, std::string text, bool fail) {
    log->push_back(Stamp("fetch " + text));
    co_await WaitForNextFrame();
    if (fail) throw InvalidOperationError("fetch failed");
    auto answer = std::make_unique<std::string>(std::move(text));
    co_return answer;
}

// Awaits one task as a temporary and one by name, which has to be moved into the await. The
// lengths 2 and 3 give 5, and the two waits one after the other take two frames.
Task<std::size_t> TotalLength(CallLog* log) {
    std::unique_ptr<std::string> first = co_await Fetch(log, "ab", false);
    auto named = Fetch(log, "cde", false);
    std::unique_ptr<std::string> second = co_await std::move(named);
    co_return first->size() + second->size();
}

// The routine waits two levels deep: a frame resumes the innermost task, whose value lets
// TotalLength go on in that same frame. So the second fetch starts at @1 and the length arrives at
// @2.
TEST_F(RoutineTest, TaskRunsNestedAndMovesItsValueToTheAwaiter) {
    auto handle = host.StartRoutine([&]() -> Routine {
        std::size_t length = co_await TotalLength(&log);
        log.push_back(Stamp("length " + std::to_string(length)));
    });
    EXPECT_EQ(log, (CallLog{"fetch ab@0"}));
    app.Frame(0.1);
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"fetch ab@0", "fetch cde@1", "length 5@2"}));
    EXPECT_EQ(handle.Status(), RoutineStatus::Finished);
}

TEST_F(RoutineTest, TaskFailureReachesTheAwaiter) {
    ScopedEngineLogCapture capture;
    host.StartRoutine([&]() -> Routine {
        try {
            co_await Fetch(&log, "caught", true);
        } catch (const InvalidOperationError& e) {
            log.push_back(Stamp(std::string("caught ") + e.what()));
        }
    });
    auto failing = host.StartRoutine([&]() -> Routine {
        co_await Fetch(&log, "uncaught", true);
        log.push_back("not reached");
    });
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"fetch caught@0", "fetch uncaught@0", "caught fetch failed@1"}));
    EXPECT_EQ(failing.Status(), RoutineStatus::Failed);
    // Both fetches fail in the same frame, but the caught failure is not reported; the single line
    // belongs to the second routine.
    EXPECT_EQ(capture.Lines().size(), 1u);
}

// The parameter lives in the coroutine frame, so the use count of the token tells whether that
// frame still exists.
Task<int> Holding(std::shared_ptr<int> token) {
    co_await WaitForNextFrame();
    co_return *token;
}

TEST_F(RoutineTest, TaskFramesAreFreedWhenNeverAwaitedOrStoppedAndAnEmptyTaskIsRefused) {
    auto token = std::make_shared<int>(7);
    {
        // Nobody awaits this task, so its destructor at the end of the block has to free the
        // frame.
        Task<int> never = Holding(token);
        EXPECT_EQ(token.use_count(), 2);
    }
    EXPECT_EQ(token.use_count(), 1);
    // The closure takes the token by reference and adds no owner, so the count of 2 is the test's
    // own and the one in the nested frame. Stopping the outer routine has to free the nested frame
    // too.
    auto stopped = host.StartRoutine([&]() -> Routine {
        co_await Holding(token);
        log.push_back("not reached");
    });
    EXPECT_EQ(token.use_count(), 2);
    host.StopRoutine(stopped);
    EXPECT_EQ(token.use_count(), 1);

    host.StartRoutine([&]() -> Routine {
        Task<int> task = Holding(token);
        // Moving hands the frame over and leaves task empty. Awaiting the empty one throws inside
        // the routine, where it can be caught, and costs no frame: the value still arrives at @1.
        Task<int> moved = std::move(task);
        try {
            co_await std::move(task);
        } catch (const InvalidOperationError& e) {
            log.push_back(e.what());
        }
        int value = co_await std::move(moved);
        log.push_back(Stamp("value " + std::to_string(value)));
    });
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"An empty task has no value to await", "value 7@1"}));
    EXPECT_EQ(token.use_count(), 1);
}

// Frames go during the stop call itself and not in a later frame: the counter reads 1 after the
// single stop and 3 after the rest.
TEST_F(RoutineTest, StopRoutineAndStopAllDestroyTheFrames) {
    auto& other = GameObject::Create("Other").AddComponent<Host>();
    auto first = host.StartRoutine(Forever(&log, &destroyed));
    auto second = host.StartRoutine(Forever(&log, &destroyed));
    auto third = host.StartRoutine(Forever(&log, &destroyed));
    other.StopRoutine(first);  // not its routine: ignored
    EXPECT_TRUE(first.IsRunning());
    host.StopRoutine(first);
    EXPECT_EQ(first.Status(), RoutineStatus::Stopped);
    EXPECT_EQ(destroyed, 1);
    host.StopAllRoutines();
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(second.Status(), RoutineStatus::Stopped);
    EXPECT_EQ(third.Status(), RoutineStatus::Stopped);
    // Drops the ticks from the start calls, so that an empty log after the next frame proves that
    // no stopped routine ran.
    log.clear();
    app.Frame(0.1);
    EXPECT_TRUE(log.empty());
    host.StopRoutine(first);  // ended already: nothing happens
}

// The status changes to Stopped during the call, but the body keeps running, since its frame
// cannot be freed under it. It ends at the following co_await, still in frame 1, where the
// sentinel is counted.
TEST_F(RoutineTest, RoutineMayStopItselfAndEndsAtItsNextWait) {
    auto handle = std::make_shared<RoutineHandle>();
    *handle = host.StartRoutine([&, handle]() -> Routine {
        Sentinel sentinel{&destroyed};
        // Lets the start call return first, so that the shared handle is set before the body uses
        // it.
        co_await WaitForNextFrame();
        host.StopRoutine(*handle);
        log.push_back(handle->IsRunning() ? "running" : "stopped");
        co_await WaitForNextFrame();
        log.push_back("not reached");
    });
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"stopped"}));
    EXPECT_EQ(destroyed, 1);
    app.Frame(0.1);
    EXPECT_EQ(log.size(), 1u);
    *handle = RoutineHandle();
}

TEST_F(RoutineTest, RoutinesStopWhenTheHostIsDeactivatedBeforeOnDisable) {
    auto& recorder = host.Owner().AddComponent<Recorder>(log, "C");
    auto handle = recorder.StartRoutine(Forever(&log, &destroyed));
    // Runs within OnDisable and looks at the routine count there, which shows that the routines
    // were stopped before the callback.
    recorder.OnDisabled = [&](Recorder& self) {
        log.push_back(self.RunningRoutineCount() == 0 ? "no routine left" : "routine still running");
    };
    log.clear();
    host.Owner().SetActive(false);
    EXPECT_EQ(log, (CallLog{"C:OnDisable", "no routine left"}));
    EXPECT_EQ(handle.Status(), RoutineStatus::Stopped);
    EXPECT_EQ(destroyed, 1);
    // An inactive host refuses a new routine with an exception instead of holding it until it is
    // active again.
    EXPECT_THROW(recorder.StartRoutine(Forever(&log, &destroyed)), InvalidOperationError);
    host.Owner().SetActive(true);
    app.Frame(0.1);
    EXPECT_EQ(handle.Status(), RoutineStatus::Stopped);  // not restarted
}

// The handle is assigned within Awake, so a later deactivation in the same callback must still
// find the routine and stop it.
TEST_F(RoutineTest, RoutineStartedInAwakeRunsUnlessAwakeDeactivatesTheObject) {
    for (bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate ? "Awake deactivates" : "Awake only starts");
        auto& object = GameObject::Create("Object");
        // Made inactive first so that Awake waits for the activation below; otherwise it would run
        // inside AddComponent, before the hook is set.
        object.SetActive(false);
        auto& recorder = object.AddComponent<Recorder>(log, "C");
        RoutineHandle handle;
        recorder.OnAwake = [&, deactivate](Recorder& self) {
            handle = self.StartRoutine(Forever(&log, &destroyed));
            if (deactivate) self.Owner().SetActive(false);
        };
        object.SetActive(true);
        EXPECT_EQ(handle.IsRunning(), !deactivate);
    }
}

// Both calls return to the body, so "after" is logged either way. The deactivated host's routine
// ends at the end-of-frame wait; the destroyed host's resumes there once more and ends before the
// next frame's entry.
TEST_F(RoutineTest, RoutineMayDeactivateOrDestroyItsOwnHost) {
    for (bool deactivate : {true, false}) {
        SCOPED_TRACE(deactivate ? "deactivate" : "destroy");
        auto& target = GameObject::Create("Target").AddComponent<Host>();
        // After the frames of the destroy round the reference target no longer refers to a live
        // object, so the check at the end asks the weak reference instead.
        WeakRef<Host> weak = &target;
        log.clear();
        auto handle = target.StartRoutine([&, deactivate]() -> Routine {
            Sentinel sentinel{&destroyed};
            co_await WaitForNextFrame();
            if (deactivate) target.Owner().SetActive(false);
            else target.Owner().Destroy();
            log.push_back("after");
            co_await WaitForEndOfFrame();
            log.push_back(Stamp("end of frame"));
            co_await WaitForNextFrame();
            log.push_back("not reached");
        });
        int before = destroyed;
        // Worked out before the frames run, as the entry carries the number of the coming frame: 1
        // in the first round, 3 in the second.
        std::string endOfFrame = "end of frame@" + std::to_string(Time::FrameCount() + 1);
        app.Frame(0.1);
        app.Frame(0.1);
        EXPECT_EQ(handle.Status(), RoutineStatus::Stopped);
        EXPECT_EQ(destroyed, before + 1);
        // A destroyed host still runs its end-of-frame routines of that frame; a deactivated one not.
        EXPECT_EQ(log, deactivate ? (CallLog{"after"}) : (CallLog{"after", endOfFrame}));
        EXPECT_EQ(weak.IsAlive(), deactivate);
    }
}

// The awaiter's stamp is @1, so the destruction takes effect in the next frame and not inside
// Destroy, where it would read @0. No routine may be left waiting afterwards.
TEST_F(RoutineTest, RoutinesStopWhenTheHostIsDestroyedAndAwaitersElsewhereResume) {
    auto& doomed = GameObject::Create("Doomed").AddComponent<Host>();
    auto awaited = doomed.StartRoutine(Forever(&log, &destroyed));
    host.StartRoutine([&log = log, awaited]() -> Routine {
        RoutineStatus status = co_await awaited;
        log.push_back(Stamp(status == RoutineStatus::Stopped ? "host gone" : "wrong status"));
    });
    doomed.Owner().Destroy();
    app.Frame(0.1);
    EXPECT_EQ(awaited.Status(), RoutineStatus::Stopped);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(log.back(), "host gone@1");
    EXPECT_EQ(app.WaitingRoutineCount(), 0u);
}

// The two routines share a host, and the last entry "tick@2" shows that the healthy one went on
// after the other failed in frame 1.
TEST_F(RoutineTest, ExceptionEndsOnlyItsRoutineAndGoesToTheEngineLog) {
    ScopedEngineLogCapture capture;
    auto failing = host.StartRoutine(Throwing(&log));
    auto healthy = host.StartRoutine(Forever(&log, &destroyed));
    app.Frame(0.1);
    app.Frame(0.1);
    EXPECT_EQ(failing.Status(), RoutineStatus::Failed);
    EXPECT_TRUE(healthy.IsRunning());
    EXPECT_TRUE(capture.Contains("routine failed"));
    EXPECT_EQ(log.back(), "tick@2");
    // An exception before the first wait does not escape StartRoutine either.
    auto early = host.StartRoutine([]() -> Routine {
        throw InvalidOperationError("early failure");
        // Not reached, but needed: it makes the lambda a coroutine, so that the throw happens in
        // the routine and not in a plain call.
        co_return;
    });
    EXPECT_EQ(early.Status(), RoutineStatus::Failed);
    EXPECT_TRUE(capture.Contains("early failure"));
}

// Captures stay in the closure object and are not copied into the coroutine frame, so StartRoutine
// has to keep the closure itself. Otherwise text would be gone when the body resumes after the
// wait.
TEST_F(RoutineTest, LambdaCapturesLiveAsLongAsTheRoutine) {
    auto text = std::make_shared<std::string>("captured");
    // Watches the string without owning it; the closure becomes its sole owner once text has been
    // moved in.
    std::weak_ptr<std::string> watch = text;
    host.StartRoutine([&log = log, text = std::move(text)]() -> Routine {
        co_await WaitForNextFrame();
        log.push_back(*text);
    });
    EXPECT_FALSE(watch.expired());
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"captured"}));
    EXPECT_TRUE(watch.expired());
}

TEST_F(RoutineTest, RoutineNeverStartedFreesItsFrameAndAnEmptyOneIsRefused) {
    auto token = std::make_shared<int>(0);
    {
        // Passes the token as a parameter and not as a capture, because parameters are copied into
        // the coroutine frame. The count of 2 therefore follows the frame, which moved owns from
        // the next move on and frees at the end of the block.
        Routine routine = [](std::shared_ptr<int> kept) -> Routine {
            co_await WaitForNextFrame();
            (void)kept;
        }(token);
        EXPECT_EQ(token.use_count(), 2);
        Routine moved = std::move(routine);
        EXPECT_THROW(host.StartRoutine(std::move(routine)), ArgumentError);
    }
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
}  // namespace Platform::Engine
