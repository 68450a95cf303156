#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "EngineTestSupport.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "errors/Error.h"
#include "log/EngineLog.h"

namespace Platform::Engine {
namespace {

using Testing::CallLog;
using Testing::Host;
using Testing::Recorder;

// An application whose platform hooks record when they run.
class ProbeApplication final : public Application {
public:
    explicit ProbeApplication(CallLog& log) : _log(log) {}

protected:
    void PollEvents() override { _log.push_back("poll events"); }
    void Render() override { _log.push_back("render"); }

private:
    CallLog& _log;
};

TEST(HeadlessApplicationTest, FrameRunsItsPhasesInOrder) {
    CallLog log;
    ProbeApplication app(log);
    app.Scenes().RegisterScene("Next", [&](Application&) { log.push_back("build scene"); });
    auto& keeper = GameObject::Create("Keeper");
    keeper.DontDestroyOnLoad();
    auto& component = keeper.AddComponent<Recorder>(log, "C");
    auto& victim = GameObject::Create("Victim").AddComponent<Recorder>(log, "V");
    Rx::Subscription focus = app.Events().FocusChanged().Subscribe([&](bool focused) {
        log.push_back(focused ? "focus gained" : "focus lost");
    });
    Rx::Subscription quitting = app.Events().Quitting().Subscribe([&] { log.push_back("quitting"); });
    component.StartRoutine([&]() -> Routine {
        co_await WaitForNextFrame();
        log.push_back("routine: next frame");
    });
    component.StartRoutine([&]() -> Routine {
        co_await WaitForEndOfFrame();
        log.push_back("routine: end of frame");
    });
    Rx::Subscription update = app.Scheduler().Post([&] { log.push_back("action: update"); });
    Rx::Subscription end = app.Scheduler().Post([&] { log.push_back("action: end of frame"); }, FramePoint::EndOfFrame);
    app.Events().PostFocusChanged(false);
    component.OnUpdate = [&](Recorder&) { app.Quit(); };
    component.OnLateUpdate = [&](Recorder&) {
        victim.Owner().Destroy();
        app.Scenes().LoadScene("Next");
    };
    log.clear();

    app.Frame(0.016);
    EXPECT_EQ(log, (CallLog{"poll events", "focus lost", "C:Start", "V:Start", "C:Update", "V:Update",
                            "routine: next frame", "action: update", "C:LateUpdate", "V:LateUpdate", "render",
                            "routine: end of frame", "action: end of frame", "V:OnDisable", "V:OnDestroy",
                            "build scene", "quitting"}));
    EXPECT_EQ(app.Scenes().ActiveSceneName(), "Next");
    EXPECT_TRUE(app.IsQuitRequested());
}

TEST(HeadlessApplicationTest, TimeFollowsTheFramesAndTheTimeScale) {
    HeadlessApplication app;
    EXPECT_EQ(Time::FrameCount(), 0);
    app.Frame(0.1);
    Time::SetTimeScale(2.0);
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.1);  // a new scale applies from the next frame
    app.Frame(0.2);
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_DOUBLE_EQ(Time::UnscaledDeltaTime(), 0.2);
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.4);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.5);
    EXPECT_DOUBLE_EQ(Time::RealTimeSinceStart(), 0.30000000000000004);
    EXPECT_DOUBLE_EQ(Time::TimeScale(), 2.0);
    Time::SetTimeScale(0.0);
    app.Frame(1.0);
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.5);
    for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(Time::SetTimeScale(bad), ArgumentOutOfRangeError);
        EXPECT_THROW(app.Frame(bad), ArgumentOutOfRangeError);
    }
    EXPECT_EQ(Time::FrameCount(), 3);
}

TEST(HeadlessApplicationTest, FrameCannotRunInsideAFrame) {
    CallLog log;
    HeadlessApplication app;
    auto& component = GameObject::Create("A").AddComponent<Recorder>(log, "A");
    bool refused = false;
    component.OnUpdate = [&](Recorder&) {
        try {
            app.Frame(0.1);
        } catch (const InvalidOperationError&) {
            refused = true;
        }
    };
    app.Frame(0.1);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(app.IsInFrame());
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST(HeadlessApplicationTest, OnlyOneApplicationRunsAtATime) {
    EXPECT_EQ(Application::TryCurrent(), nullptr);
    EXPECT_THROW(Application::Current(), InvalidOperationError);
    EXPECT_THROW(GameObject::Create("orphan"), InvalidOperationError);
    {
        HeadlessApplication app;
        EXPECT_EQ(&Application::Current(), &app);
        EXPECT_THROW(HeadlessApplication second, InvalidOperationError);
        EXPECT_EQ(&Application::Current(), &app);
    }
    EXPECT_EQ(Application::TryCurrent(), nullptr);
}

TEST(HeadlessApplicationTest, PostedEventsArriveInTheNextFrameInOrder) {
    HeadlessApplication app;
    CallLog log;
    auto& events = app.Events();
    Rx::DisposableList subscriptions;
    subscriptions += events.FocusChanged().Subscribe([&](bool focus) {
        log.push_back(focus ? "focus" : "no focus");
        events.PostBackKeyPressed();  // posted by a handler: next frame
    });
    subscriptions += events.PauseChanged().Subscribe([&](bool paused) { log.push_back(paused ? "pause" : "resume"); });
    subscriptions += events.BackKeyPressed().Subscribe([&] { log.push_back("back"); });
    events.PostPauseChanged(true);
    events.PostFocusChanged(false);
    EXPECT_TRUE(log.empty());
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"pause", "no focus"}));
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"pause", "no focus", "back"}));
}

TEST(HeadlessApplicationTest, QuittingIsRaisedOnceAlsoWhenTornDownWithoutQuit) {
    int quitting = 0;
    Rx::Subscription subscription;
    {
        HeadlessApplication app;
        subscription = app.Events().Quitting().Subscribe([&] { ++quitting; });
        app.Quit();
        app.Frame(0.1);
        EXPECT_EQ(quitting, 1);
        app.Frame(0.1);
    }
    EXPECT_EQ(quitting, 1);
    {
        HeadlessApplication app;
        subscription = app.Events().Quitting().Subscribe([&] { ++quitting; });
    }
    EXPECT_EQ(quitting, 2);
}

TEST(HeadlessApplicationTest, TeardownDisablesAndDestroysEveryObjectAndStopsRoutines) {
    CallLog log;
    int frames = 0;
    struct Sentinel {
        int* Count;
        ~Sentinel() { ++*Count; }
    };
    {
        HeadlessApplication app;
        auto& kept = GameObject::Create("Kept");
        kept.DontDestroyOnLoad();
        auto& recorder = kept.AddComponent<Recorder>(log, "Kept");
        GameObject::Create("Child", &kept).AddComponent<Recorder>(log, "Child");
        recorder.StartRoutine([&]() -> Routine {
            Sentinel sentinel{&frames};
            for (;;) co_await WaitForNextFrame();
        });
        recorder.OnDestroyed = [](Recorder&) { GameObject::Create("made during teardown"); };
        app.Frame(0.1);
        log.clear();
    }
    EXPECT_EQ(log, (CallLog{"Kept:OnDisable", "Child:OnDisable", "Kept:OnDestroy", "Child:OnDestroy"}));
    EXPECT_EQ(frames, 1);
}

}  // namespace
}  // namespace Platform::Engine
