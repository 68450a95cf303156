/*
 * Drives coroutine scenarios through a ScenarioExecutor inside a headless application and checks
 * in which frame each step runs. The scenarios append to a trace they share by reference with the
 * fixture. Take() drains what ran while ExecuteScenario was still on the stack, and Frame() clears
 * the trace, advances the application once and returns what that frame added. A test that cares
 * about the entries written at the start must therefore call Take() before Frame(), which would
 * discard them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Scenarios/AbstractScenario.h"
#include "Scenarios/ScenarioExecutor.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "engine/Waits.h"
#include "log/EngineLog.h"

namespace Scenarios {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::HeadlessApplication;
using Platform::Engine::Routine;
using Platform::Engine::WaitForNextFrame;

using Trace = std::vector<std::string>;

// Writes "<name><step>" each frame for `frames` frames, then "<name> done"; throws at step
// `throwAt` when given.
class StepScenario final : public AbstractScenario {
public:
    StepScenario(std::string name, Trace& trace, int frames, int throwAt = -1)
        : _name(std::move(name)), _trace(trace), _frames(frames), _throwAt(throwAt) {}

    // The throw check comes before the entry is written, so a failing step leaves no trace of
    // itself. With 2 frames and throwAt 1 the trace gets step 0, and the exception follows one
    // frame later. The default of -1 matches no step.
    Routine Execute() override {
        for (int step = 0; step < _frames; ++step) {
            if (step == _throwAt) throw std::runtime_error(_name + " failed");
            _trace.push_back(_name + std::to_string(step));
            co_await WaitForNextFrame();
        }
        // A throwAt equal to the frame count fails after the last wait, in place of the "done"
        // entry.
        if (_frames == _throwAt) throw std::runtime_error(_name + " failed");
        _trace.push_back(_name + " done");
    }

private:
    std::string _name;
    Trace& _trace;
    int _frames;
    int _throwAt;
};

// Runs `inner` through its executor and carries on when it has ended.
class OuterScenario final : public AbstractScenario {
public:
    OuterScenario(Trace& trace, std::shared_ptr<IScenario> inner) : _trace(trace), _inner(std::move(inner)) {}

    Routine Execute() override {
        _trace.push_back("outer start");
        // Suspends until the inner scenario has ended, by finishing or by throwing.
        // _scenarioExecutor is inherited and must be set by the time this line runs.
        co_await _scenarioExecutor->Execute(_inner);
        _trace.push_back("outer resumed");
        co_await WaitForNextFrame();
        _trace.push_back("outer done");
    }

private:
    Trace& _trace;
    std::shared_ptr<IScenario> _inner;
};

class ScenarioExecutorTest : public ::testing::Test {
protected:
    ScenarioExecutorTest() { Platform::EngineLog::SetConsoleEnabled(false); }

    // The trace gathered by the frame just run.
    Trace Frame() {
        _trace.clear();
        _app.Frame(0.016);
        return std::exchange(_trace, {});
    }
    // Hands out the entries gathered so far and leaves the trace empty, so that a later check does
    // not see them again.
    Trace Take() { return std::exchange(_trace, {}); }

    // Declaration order matters: the application is constructed before the executor's game object
    // is created. The trace is destroyed first, so a scenario that is still suspended at teardown
    // must not write to it any more.
    HeadlessApplication _app;
    ScenarioExecutor& _executor = GameObject::Create("ScenarioExecutor").AddComponent<ScenarioExecutor>();
    Trace _trace;
};

TEST_F(ScenarioExecutorTest, ExecuteScenarioRunsUpToTheFirstWaitBeforeReturning) {
    _executor.ExecuteScenario(std::make_shared<StepScenario>("A", _trace, 0));  // no wait at all
    // With zero frames the coroutine never suspends, so it has finished before ExecuteScenario
    // returns and no routine is left running.
    EXPECT_EQ(Take(), (Trace{"A done"}));
    EXPECT_EQ(_executor.RunningRoutineCount(), 0u);

    _executor.ExecuteScenario(std::make_shared<StepScenario>("B", _trace, 1));
    EXPECT_EQ(Take(), (Trace{"B0"}));
    EXPECT_EQ(Frame(), (Trace{"B done"}));
    EXPECT_EQ(_executor.RunningRoutineCount(), 0u);
}

TEST_F(ScenarioExecutorTest, ScenariosStartedTogetherRunInParallelFrameByFrame) {
    _executor.ExecuteScenario(std::make_shared<StepScenario>("A", _trace, 2));
    _executor.ExecuteScenario(std::make_shared<StepScenario>("B", _trace, 3));
    EXPECT_EQ(Take(), (Trace{"A0", "B0"}));
    // A waits 2 frames and B 3. They advance in the order they were started, and A's "done" falls
    // in the same frame as B's step 2.
    EXPECT_EQ(Frame(), (Trace{"A1", "B1"}));
    EXPECT_EQ(Frame(), (Trace{"A done", "B2"}));
    EXPECT_EQ(Frame(), (Trace{"B done"}));
}

TEST_F(ScenarioExecutorTest, AwaitingANestedScenarioResumesInTheFrameItEnds) {
    auto inner = std::make_shared<StepScenario>("inner", _trace, 2);
    _executor.ExecuteScenario(std::make_shared<OuterScenario>(_trace, inner));
    EXPECT_EQ(Take(), (Trace{"outer start", "inner0"}));
    EXPECT_EQ(Frame(), (Trace{"inner1"}));
    // The inner scenario ends in the second frame and the outer one continues right after it,
    // without losing a frame. The outer's own wait then moves "outer done" to the next frame.
    EXPECT_EQ(Frame(), (Trace{"inner done", "outer resumed"}));
    EXPECT_EQ(Frame(), (Trace{"outer done"}));
}

TEST_F(ScenarioExecutorTest, ThrowingNestedScenarioIsLoggedAndItsCallerCarriesOn) {
    struct Case {
        const char* Name;
        int ThrowAt;
        std::vector<Trace> Frames;  // the first entry is what ExecuteScenario ran
    };
    // Left alone, the inner scenario would wait 2 frames. A throw at step 0 happens before any
    // wait, so the outer one resumes while ExecuteScenario is still running. A throw at step 1
    // comes one frame later and shifts the rest by one.
    const std::vector<Case> cases{
        {"before its first wait", 0, {{"outer start", "outer resumed"}, {"outer done"}}},
        {"in a later frame", 1, {{"outer start", "inner0"}, {"outer resumed"}, {"outer done"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Created anew for each case, so that the failure logged in the first cannot satisfy the
        // check of the second.
        Platform::ScopedEngineLogCapture log;
        _executor.ExecuteScenario(
            std::make_shared<OuterScenario>(_trace, std::make_shared<StepScenario>("inner", _trace, 2, c.ThrowAt)));
        EXPECT_EQ(Take(), c.Frames[0]);
        for (std::size_t i = 1; i < c.Frames.size(); ++i) EXPECT_EQ(Frame(), c.Frames[i]);
        EXPECT_TRUE(log.Contains("inner failed"));
        EXPECT_EQ(_executor.RunningRoutineCount(), 0u);
    }
}

TEST_F(ScenarioExecutorTest, ScenariosStopAndAreReleasedWhenTheExecutorIsDestroyed) {
    auto scenario = std::make_shared<StepScenario>("A", _trace, 100);
    // Observes the scenario without owning it. The strong pointer is moved away in the next line,
    // so expiry at the end shows that the executor side has let go.
    std::weak_ptr<StepScenario> alive = scenario;
    _executor.ExecuteScenario(std::move(scenario));
    // "A0" was written at the start and is dropped by Frame(), so "A1" is the first entry seen.
    EXPECT_EQ(Frame(), (Trace{"A1"}));

    // Another object's routine waiting for a scenario on the executor resumes when it stops.
    struct Waiter final : Platform::Engine::Component {};
    // Sits on a game object of its own, so destroying the executor's object does not end this
    // routine.
    auto& waiter = GameObject::Create("Waiter").AddComponent<Waiter>();
    bool waiterResumed = false;
    waiter.StartRoutine([&]() -> Routine {
        co_await _executor.Execute(std::make_shared<StepScenario>("B", _trace, 100));
        waiterResumed = true;
    });
    EXPECT_EQ(Take(), (Trace{"B0"}));

    _executor.Owner().Destroy();
    // The trace of this frame is left unchecked, because the scenarios may still take a step
    // before the object goes.
    Frame();  // the object is destroyed at the end of this frame
    EXPECT_EQ(Frame(), (Trace{}));
    EXPECT_EQ(Frame(), (Trace{}));
    // Being stopped counts as an end for whoever is waiting: the waiter carries on although B was
    // far from its 100 frames.
    EXPECT_TRUE(waiterResumed);
    EXPECT_TRUE(alive.expired());
}

}  // namespace
}  // namespace Scenarios
