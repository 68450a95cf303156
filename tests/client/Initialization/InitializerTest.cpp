/*
 * Drives Initializer, which runs registered tasks in dependency order, through small tasks that
 * write what happens to them into a shared trace. Sync tasks finish or throw at once, Async tasks
 * wait until the test releases them, and Taker notes each hand-over of a required task. The
 * fixture adds completions and failures to the same trace, so one list shows the order of the
 * whole run. Tasks are registered first, then Run makes the first pass, and Frames moves time on
 * for the later passes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Initialization/Core/AsyncInitTask.h"
#include "Initialization/Core/Initializer.h"
#include "Initialization/Core/SyncInitTask.h"
#include "PluginsIntegration/CrashReporting/CrashReporter.h"
#include "di/Container.h"
#include "engine/Completion.h"
#include "engine/HeadlessApplication.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "services/FakeCrashReportingService.h"
#include "time/ManualMonotonicClock.h"

namespace Initialization::Core {
namespace {

using Platform::Engine::Completion;
using Platform::Engine::Routine;
using Trace = std::vector<std::string>;

// A task's name as logged, without this file's namespaces inside template arguments.
std::string WithoutQualifiers(std::string name) {
    const std::string qualifier = "Initialization::Core::(anonymous namespace)::";
    // Searches from the start again after each removal, because a name can hold the qualifier
    // several times, once for each nested task type.
    for (auto at = name.find(qualifier); at != std::string::npos; at = name.find(qualifier)) name.erase(at, qualifier.size());
    return name;
}
std::string NameOf(const std::type_info& type) { return WithoutQualifiers(Initializer::TaskName(type)); }

// Takes over a required task R and notes it as "<owner> got <R's name>".
template <typename R>
class Taker : public IRequireTask<R> {
public:
    void SetRequirement(R& task) override {
        // Noted before the throw, so the trace shows the attempt even when the hand-over fails.
        TakerTrace->push_back(TakerName + " got " + NameOf(typeid(task)));
        if (ThrowOnHandOver) throw std::runtime_error("cannot take " + NameOf(typeid(task)));
    }
    // A pointer and not a reference, because the base is default-constructed and filled in later
    // by the constructor of the task that derives from it.
    Trace* TakerTrace = nullptr;
    std::string TakerName;
    bool ThrowOnHandOver = false;
};

// A synchronous task that notes "run <name>", or throws "boom" when told to; distinct types by N.
template <int N, typename... Required>
class Sync final : public SyncInitTask, public Taker<Required>... {
public:
    // The fold visits one Taker base per required type and does nothing when there are none. In
    // the constructor body typeid already names this class, because it is final: Sync<2, Sync<1>>
    // sets its single Taker's name to "Sync<2, Sync<1> >".
    explicit Sync(Trace& trace, bool throws = false) : _trace(trace), _throws(throws) {
        ((Taker<Required>::TakerTrace = &trace, Taker<Required>::TakerName = NameOf(typeid(*this))),
         ...);
    }

protected:
    void OnExecute() override {
        // Noted before a possible throw, so a failing task still leaves its "run" entry.
        _trace.push_back("run " + NameOf(typeid(*this)));
        if (_throws) throw std::runtime_error("boom");
    }

private:
    Trace& _trace;
    bool _throws;
};

// An asynchronous task that waits for its release; throws instead when released with a failure.
template <int N, typename... Required>
class Async final : public AsyncInitTask, public Taker<Required>... {
public:
    explicit Async(Trace& trace) : _trace(trace) {
        ((Taker<Required>::TakerTrace = &trace, Taker<Required>::TakerName = NameOf(typeid(*this))),
         ...);
    }
    // The test's handle on the task. Complete lets the routine go on to its "end" entry; Fail
    // makes the wait throw, so "end" is never written.
    Completion<> Release;

protected:
    Routine OnExecute() override {
        _trace.push_back("run " + NameOf(typeid(*this)));
        co_await Release;
        _trace.push_back("end " + NameOf(typeid(*this)));
    }

private:
    Trace& _trace;
};

// The two classes name each other, so one has to be declared ahead. Neither hook is expected to
// run: the graph is refused first.
class CycleB;
class CycleA final : public SyncInitTask, public IRequireTask<CycleB> {
    void SetRequirement(CycleB&) override {}
    void OnExecute() override {}
};
class CycleB final : public SyncInitTask, public IRequireTask<CycleA> {
    void SetRequirement(CycleA&) override {}
    void OnExecute() override {}
};

class InitializerTest : public testing::Test {
protected:
    // Subscribes before a case can call Run, because an empty graph completes inside that call and
    // a later subscriber would miss it.
    InitializerTest() {
        context->BindInstance<Platform::ManualMonotonicClock, Platform::IMonotonicClock>(clock);
        context->BindInstance<PluginsIntegration::CrashReporting::CrashReporter,
                              PluginsIntegration::CrashReporting::ICrashReporter>(
            std::make_shared<PluginsIntegration::CrashReporting::CrashReporter>(crashes));
        runner = std::make_shared<Initializer>(context);  // after the clock is bound: it reads it
        subscriptions += runner->OnCompleted().Subscribe([this] {
            // Progress is read during the event, so the entry shows the value that listeners see.
            // std::to_string writes six decimals, hence "1.000000" in the expectations.
            trace.push_back("completed at progress " + std::to_string(runner->Progress().Value()));
        });
        subscriptions += runner->Failed().Subscribe([this](const std::string& name, std::exception_ptr error) {
            try {
                // An exception_ptr cannot be read directly; rethrowing it is the way to its
                // message.
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                trace.push_back("failed " + WithoutQualifiers(name) + ": " + e.what());
            }
        });
    }

    // Returns the task so that a case can release it or make it refuse. The runner is the
    // fixture's current one, which matters where a case replaces it.
    template <typename T, typename... Args>
    std::shared_ptr<T> Register(Args&&... args) {
        auto task = std::make_shared<T>(std::forward<Args>(args)...);
        runner->RegisterTask(task);
        return task;
    }

    // Frames of `seconds` on both the frame clock and the monotonic clock.
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the frame, so a task that finishes within the frame is timed
            // up to its end.
            clock->Advance(Platform::TimeSpan::FromSeconds(seconds));
            app.Frame(seconds);
        }
    }

    Platform::Engine::HeadlessApplication app;
    Platform::ScopedEngineLogCapture log;
    std::shared_ptr<Platform::Di::Container> context = std::make_shared<Platform::Di::Container>();
    std::shared_ptr<Platform::ManualMonotonicClock> clock = std::make_shared<Platform::ManualMonotonicClock>();
    std::shared_ptr<Platform::Services::FakeCrashReportingService> crashes =
        std::make_shared<Platform::Services::FakeCrashReportingService>();
    std::shared_ptr<Initializer> runner;
    Platform::Rx::DisposableList subscriptions;
    Trace trace;
};

TEST_F(InitializerTest, WithoutTasksItCompletesInsideStartInitWithProgressZero) {
    // No frame is run: with nothing to wait for, completion comes inside the call. Progress is 0
    // and not the result of dividing by zero tasks.
    runner->Run();
    EXPECT_EQ(trace, (Trace{"completed at progress 0.000000"}));
}

TEST_F(InitializerTest, IndependentSyncTasksAllRunInTheFirstPassAndCompleteAfterOneWait) {
    Register<Sync<1>>(trace);
    Register<Sync<2>>(trace);
    Register<Sync<3>>(trace);
    runner->Run();
    EXPECT_EQ(trace, (Trace{"run Sync<1>", "run Sync<2>", "run Sync<3>"}));
    EXPECT_TRUE(log.Contains("[INIT] Starting init task Sync<2>"));
    EXPECT_TRUE(log.Contains("[INIT] Complete init task Sync<2> : 0ms"));

    // The wait between passes is measured in time: 0.05 s is not enough, and the second frame
    // brings it to 0.1 s. Elsewhere a single frame of 0.1 s is enough for the next pass.
    Frames(1, 0.05);
    EXPECT_EQ(trace.size(), 3u);
    Frames(1, 0.05);
    EXPECT_EQ(trace.back(), "completed at progress 1.000000");
}

// Four tasks in a diamond: B and C need A, and D needs both. Each level costs one pass, even
// though a requirement is handed over the moment it completes.
TEST_F(InitializerTest, ADependantStartsOnePassAfterItsRequirementAndIsHandedItFirst) {
    using A = Sync<1>;
    using B = Sync<2, A>;
    using C = Sync<3, A>;
    using D = Sync<4, B, C>;
    Register<A>(trace);
    Register<B>(trace);
    Register<C>(trace);
    Register<D>(trace);
    runner->Run();
    // A is handed to its dependants as it completes, in their registration order; they wait a pass.
    EXPECT_EQ(trace, (Trace{"run Sync<1>", "Sync<2, Sync<1> > got Sync<1>", "Sync<3, Sync<1> > got Sync<1>"}));

    trace.clear();
    Frames(1, 0.1);
    // B hands itself to D before C has run, so hand-overs are interleaved with the runs. D has
    // both requirements by the end of this pass but waits for the next.
    EXPECT_EQ(trace, (Trace{"run Sync<2, Sync<1> >", "Sync<4, Sync<2, Sync<1> >, Sync<3, Sync<1> > > got Sync<2, Sync<1> >",
                            "run Sync<3, Sync<1> >", "Sync<4, Sync<2, Sync<1> >, Sync<3, Sync<1> > > got Sync<3, Sync<1> >"}));
    // Three of the four tasks have finished, yet progress shows 1 / 4: the tasks of the pass that
    // just ran are not counted until later.
    EXPECT_FLOAT_EQ(runner->Progress().Value(), 0.25f);
    trace.clear();
    Frames(1, 0.1);
    EXPECT_EQ(trace, (Trace{"run Sync<4, Sync<2, Sync<1> >, Sync<3, Sync<1> > >"}));
    Frames(1, 0.1);
    EXPECT_EQ(trace.back(), "completed at progress 1.000000");
}

TEST_F(InitializerTest, AnAsyncTaskStillRunningKeepsTheGraphOpenAndIsTimedOnTheMonotonicClock) {
    auto slow = Register<Async<1>>(trace);
    Register<Sync<2>>(trace);
    runner->Run();
    Frames(5, 0.05);
    EXPECT_EQ(trace, (Trace{"run Async<1>", "run Sync<2>"}));
    // One of two tasks is done. However many frames pass, the open task keeps completion away.
    EXPECT_FLOAT_EQ(runner->Progress().Value(), 0.5f);

    slow->Release.Complete();
    // This is the sixth frame of 0.05 s since the start, which gives the 300 ms in the log line
    // below.
    Frames(1, 0.05);
    EXPECT_TRUE(slow->IsDone());
    EXPECT_TRUE(log.Contains("[INIT] Complete init task Async<1> : 300ms"));
    // Two more frames cover the 0.1 s wait after which the runner notices that nothing is left
    // open.
    Frames(2, 0.05);
    EXPECT_EQ(trace.back(), "completed at progress 1.000000");
}

TEST_F(InitializerTest, OnCompletedFiresOnceAndNotForLateSubscribers) {
    Register<Sync<1>>(trace);
    runner->Run();
    Frames(10, 0.1);
    int late = 0;
    auto subscription = runner->OnCompleted().Subscribe([&] { ++late; });
    // Runs well past completion, so a repeated event would show up as a second entry or as a call
    // to the late subscriber.
    Frames(10, 0.1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "completed at progress 1.000000"), 1);
    EXPECT_EQ(late, 0);
}

TEST_F(InitializerTest, AThrowingTaskIsReportedWhileAnIndependentOneCompletes) {
    Register<Sync<1>>(trace, true);
    Register<Sync<2, Sync<1>>>(trace);
    auto other = Register<Async<3>>(trace);
    runner->Run();
    // Released before any further frame. The task was already started in the first pass, because
    // the earlier failure did not end that pass.
    other->Release.Complete();
    Frames(20, 0.1);

    // Sync<2> leaves no entry: its requirement never completed, so it neither ran nor received
    // anything. There is no "completed" entry either, even after 20 frames.
    EXPECT_EQ(trace, (Trace{"run Sync<1>", "failed Sync<1>: boom", "run Async<3>", "end Async<3>"}));
    EXPECT_TRUE(log.Contains("[INIT] Init task Sync<1> failed: boom"));
    EXPECT_TRUE(log.Contains("[INIT] Complete init task Async<3>"));
    // One report, for the task that threw. The dependant that stays blocked is not reported as a
    // failure of its own.
    ASSERT_EQ(crashes->Reports().size(), 1u);
    EXPECT_EQ(crashes->Reports()[0].Message, "Init task Sync<1> failed");
    EXPECT_EQ(crashes->Reports()[0].Cause, "std::runtime_error: boom");
    // Only Async<3> counts; the failed task and the blocked one do not, which gives 1 of 3.
    EXPECT_FLOAT_EQ(runner->Progress().Value(), 1.0f / 3.0f);
}

TEST_F(InitializerTest, AnAsyncTaskThatThrowsAndAFailedHandOverAreReported) {
    auto failing = Register<Async<1>>(trace);
    Register<Sync<2>>(trace);
    auto refusing = Register<Sync<3, Sync<2>>>(trace);
    // Set before Run, because Sync<2> completes in the first pass and is handed over right then.
    refusing->ThrowOnHandOver = true;
    runner->Run();
    failing->Release.Fail(std::make_exception_ptr(Platform::FormatError("bad balance")));
    Frames(20, 0.1);

    // The failed hand-over is blamed on the receiver, and Sync<3> never runs. It comes first
    // because it happens inside Run, while the asynchronous failure is raised only afterwards.
    EXPECT_EQ(trace, (Trace{"run Async<1>", "run Sync<2>", "Sync<3, Sync<2> > got Sync<2>",
                            "failed Sync<3, Sync<2> >: cannot take Sync<2>", "failed Async<1>: bad balance"}));
    ASSERT_EQ(crashes->Reports().size(), 2u);
    // Second in the list for the same reason. The cause joins the exception's type name and its
    // message.
    EXPECT_EQ(crashes->Reports()[1].Cause, "Platform::FormatError: bad balance");
    EXPECT_FALSE(failing->IsDone());
}

TEST_F(InitializerTest, ACycleAndAnUnregisteredRequirementAreRefusedWithTheirLines) {
    Register<CycleA>();
    Register<CycleB>();
    // Sync<9> is only named as a requirement and never registered.
    Register<Sync<1, Sync<9>>>(trace);
    try {
        // Checks the graph without running a task, so the errors can be looked at on their own.
        runner->PrewarmDepCache();
        FAIL() << "no error";
    } catch (const Platform::InvalidOperationError& error) {
        EXPECT_EQ(error.Message(), "Illegal task tree structure!");
    }
    std::vector<std::string> errors;
    // Keeps error lines only, so other log output does not disturb the exact comparison.
    for (const auto& line : log.Lines())
        if (line.Level == Platform::LogLevel::Error) errors.push_back(line.Text);
    // One cycle gives two lines because the search is reported from each member in turn. The
    // missing task is still found after that, so the check does not stop at the first problem.
    EXPECT_EQ(errors, (std::vector<std::string>{"Detected circular dependency: CycleA -> CycleB -> CycleA",
                                                "Detected circular dependency: CycleB -> CycleA -> CycleB",
                                                "Task Sync<9> is not registered!"}));
    // Starting is refused as well, and the empty trace shows that not even a first task ran.
    EXPECT_THROW(runner->StartInit(), Platform::InvalidOperationError);
    EXPECT_TRUE(trace.empty());
}

TEST_F(InitializerTest, RegistrationRefusesASecondTaskOfATypeAnEmptyTaskAndLateTasks) {
    Register<Sync<1>>(trace);
    // The type is the key, so a second object of the same type is refused even though it is a
    // different instance.
    EXPECT_THROW(Register<Sync<1>>(trace), Platform::ArgumentError);
    EXPECT_THROW(runner->RegisterTask(nullptr), Platform::ArgumentNullError);
    runner->Run();
    // Run closes registration, even while the graph is still waiting to complete.
    EXPECT_THROW(Register<Sync<2>>(trace), Platform::InvalidOperationError);
}

TEST_F(InitializerTest, ReleasingTheRunnerFromItsCompletionOrMidwayIsSafe) {
    Register<Sync<1>>(trace);
    // Drops the fixture's pointer while the runner is still raising its own event, so the runner
    // must not depend on that pointer for the rest of the call.
    auto subscription = runner->OnCompleted().Subscribe([this] { runner.reset(); });
    runner->Run();
    Frames(3, 0.1);
    EXPECT_EQ(runner, nullptr);

    // A new runner is needed because Register goes through the fixture's pointer, which the first
    // half left null.
    runner = std::make_shared<Initializer>(context);
    auto slow = Register<Async<2>>(trace);
    runner->Run();
    runner.reset();  // its routine stops with it
    slow->Release.Complete();
    Frames(3, 0.1);
    // The case still holds the task, so its own routine runs to the end although no runner is left
    // to take note of it.
    EXPECT_TRUE(slow->IsDone());
}

}  // namespace
}  // namespace Initialization::Core
