/*
 * Drives whole applications without a window and checks the frame loop: the order of its phases,
 * both clocks, posted events, phase hooks, quitting and teardown. Tests create their own
 * application, often inside a block, since only one may exist at a time and leaving the block runs
 * the teardown under test. Drivers and components defined here write into a log or count
 * resources, so the order of engine steps becomes a list that can be compared. Time moves only by
 * the seconds passed to Frame or Frames, which makes frame numbers and clock values exactly
 * predictable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/AudioSource.h"
#include "engine/IInputDriver.h"
#include "engine/IVideoDriver.h"
#include "engine/NullAudioDriver.h"
#include "engine/NullVideoDriver.h"
#include "engine/Time.h"
#include "engine/Timer.h"
#include "engine/Waits.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "rx/AllocationCounter.h"

namespace Platform::Engine {
namespace {

using Testing::CallLog;
using Testing::Host;
using Testing::Recorder;

// Drivers that record when the frame loop uses them; the input driver hands out a script.
class ScriptedInput final : public IInputDriver {
public:
    explicit ScriptedInput(CallLog& log) : _log(log) {}
    std::vector<InputEvent> Next;  // what the next poll reports
    // Appends to the caller's list and then empties the script, so the events of one script are
    // reported in a single frame.
    void Poll(std::vector<InputEvent>& events) override {
        _log.push_back("poll input");
        events.insert(events.end(), Next.begin(), Next.end());
        Next.clear();
    }

private:
    CallLog& _log;
};

class RecordingVideo final : public IVideoDriver {
public:
    explicit RecordingVideo(CallLog& log) : _log(log) {}
    void DrawFrame(Application&) override { _log.push_back("draw"); }
    TextSize MeasureText(std::string_view, std::string_view, float) const override { return {}; }

private:
    CallLog& _log;
};

// The drivers are handed to the application; the test keeps a reference to the input script.
struct RecordingDrivers {
    CallLog& Log;
    std::unique_ptr<ScriptedInput> InputDriver = std::make_unique<ScriptedInput>(Log);
    // Bound before Take moves the pointer away. The driver object itself stays where it is, so the
    // reference holds as long as the application keeps the driver. The order of the members
    // matters, as each initializer uses the one before.
    ScriptedInput& Input = *InputDriver;
    // Can be used once, since it leaves InputDriver null. The last slot is the audio driver; for a
    // null there the application uses a NullAudioDriver.
    ApplicationDrivers Take() { return {std::make_unique<RecordingVideo>(Log), std::move(InputDriver), nullptr}; }
};

// Follows the final positions of the frame.
class Follower final : public Component {
public:
    explicit Follower(CallLog& log) : _log(log) {}

protected:
    void PostLayoutUpdate() override { _log.push_back("F:PostLayoutUpdate"); }

private:
    CallLog& _log;
};

TEST(HeadlessApplicationTest, FrameRunsItsPhasesInOrder) {
    CallLog log;
    RecordingDrivers drivers{log};
    HeadlessApplication app(drivers.Take());
    app.Scenes().RegisterScene("Next", [&](Application&) { log.push_back("build scene"); });
    auto& keeper = GameObject::Create("Keeper");
    // Keeper must survive the scene load at the end of the frame, or its own OnDisable and
    // OnDestroy would enter the sequence.
    keeper.DontDestroyOnLoad();
    auto& component = keeper.AddComponent<Recorder>(log, "C");
    keeper.AddComponent<Follower>(log);
    auto& victim = GameObject::Create("Victim").AddComponent<Recorder>(log, "V");
    Rx::DisposableList subscriptions;
    subscriptions += app.Events().FocusChanged().Subscribe([&](bool focused) {
        log.push_back(focused ? "focus gained" : "focus lost");
    });
    subscriptions += app.Events().Quitting().Subscribe([&] { log.push_back("quitting"); });
    // The hooks are added as Layout, Animation, Polling, the reverse of the order in which they
    // run, so the result comes from the phases and not from registration.
    subscriptions += app.AddPhaseHook(FramePhase::Layout, [&] { log.push_back("layout"); });
    subscriptions += app.AddPhaseHook(FramePhase::Animation, [&] { log.push_back("animate"); });
    subscriptions += app.AddPhaseHook(FramePhase::Polling, [&] { log.push_back("poll I/O"); });
    component.StartRoutine([&]() -> Routine {
        co_await WaitForNextFrame();
        log.push_back("routine: next frame");
    });
    component.StartRoutine([&]() -> Routine {
        co_await WaitForEndOfFrame();
        log.push_back("routine: end of frame");
    });
    // Without a frame point the action runs after the update pass and the routines resumed there,
    // but before LateUpdate.
    subscriptions += app.Scheduler().Post([&] { log.push_back("action: update"); });
    subscriptions += app.Scheduler().Post([&] { log.push_back("action: end of frame"); }, FramePoint::EndOfFrame);
    drivers.Input.Next = {FocusEvent{false}, QuitEvent{}};
    // Both requests are made in LateUpdate but carried out after drawing, first the destruction
    // and then the scene load. V therefore still gets its LateUpdate.
    component.OnLateUpdate = [&](Recorder&) {
        victim.Owner().Destroy();
        app.Scenes().LoadScene("Next");
    };
    // Drops the Awake and OnEnable entries of the setup, so the list below is one frame and
    // nothing else.
    log.clear();

    app.Frame(0.016);
    // The quit event is polled at the very start, yet the whole frame still runs and "quitting"
    // comes last, after the new scene has been built.
    EXPECT_EQ(log, (CallLog{"poll input", "focus lost", "poll I/O", "C:Start", "V:Start", "C:Update", "V:Update",
                            "routine: next frame", "action: update", "C:LateUpdate", "V:LateUpdate", "animate",
                            "layout", "F:PostLayoutUpdate", "draw", "routine: end of frame", "action: end of frame", "V:OnDisable",
                            "V:OnDestroy", "build scene", "quitting"}));
    EXPECT_EQ(app.Scenes().ActiveSceneName(), "Next");
    EXPECT_TRUE(app.IsQuitRequested());  // the driver's QuitEvent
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
    // 0.2 s at scale 2 gives 0.4. With the 0.1 of the first frame, which ran at scale 1, the
    // scaled clock stands at 0.5.
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.4);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.5);
    // Compared exactly on purpose: adding 0.1 and 0.2 as doubles gives slightly more than 0.3, so
    // a plain running sum would fail here.
    EXPECT_EQ(Time::RealTimeSinceStart(), 0.3);
    EXPECT_DOUBLE_EQ(Time::TimeScale(), 2.0);
    // Zero is a valid scale: the scaled clock stands still while frames go on being counted.
    Time::SetTimeScale(0.0);
    app.Frame(1.0);
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.5);
    for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(Time::SetTimeScale(bad), ArgumentOutOfRangeError);
        // Time cannot run backwards or by an undefined amount. The frame is refused before it is
        // counted, so the count below is still 3.
        EXPECT_THROW(app.Frame(bad), ArgumentOutOfRangeError);
    }
    EXPECT_EQ(Time::FrameCount(), 3);
}

TEST(HeadlessApplicationTest, TenFramesOfATenthMakeExactlyOneSecond) {
    HeadlessApplication app;
    // Ten additions of 0.1 in double end just below 1. In ticks of 100 ns each frame is 1,000,000,
    // and ten of them make exactly one second.
    app.Frames(10, 0.1);
    EXPECT_EQ(Time::TimeSinceStart(), 1.0);
    EXPECT_EQ(Time::RealTimeSinceStart(), 1.0);
    // One tick is the smallest step, 1e-7 s, and must still be visible on top of a full second.
    app.Frame(TimeSpan::FromTicks(1));
    EXPECT_EQ(Time::UnscaledDeltaTime(), 1e-7);
    EXPECT_EQ(Time::RealTimeSinceStart(), 1.0000001);
    EXPECT_THROW(app.Frame(TimeSpan::FromTicks(-1)), ArgumentOutOfRangeError);
}

TEST(HeadlessApplicationTest, OneSecondWaitsAndTimersEndInTheFrameThatCompletesTheSecond) {
    struct Case {
        const char* Name;
        double FrameSeconds;
        double Scale;
        std::int64_t ScaledFrame;  // the frame in which one second of each clock has passed
        std::int64_t RealFrame;
    };
    // Scaled time per frame is FrameSeconds times Scale: 0.05 at 2 gives 0.1, so 10 frames, while
    // the real clock needs 20. A sixtieth is 166,666.67 ticks; cutting off the fraction would
    // leave sixty frames 40 ticks short of a second.
    const Case cases[] = {
        {"tenths", 0.1, 1.0, 10, 10},
        {"sixtieths", 1.0 / 60, 1.0, 60, 60},
        {"twentieths at double speed", 0.05, 2.0, 10, 20},
        {"tenths at a tenth of the speed", 0.1, 0.1, 100, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        HeadlessApplication app;
        // A new scale applies from the next frame, so it is set before the first one and holds for
        // the entire run.
        app.SetTimeScale(c.Scale);
        // Zero means that the wait or timer has not ended, as frames are counted from 1.
        std::int64_t scaledWait = 0, realWait = 0, scaledTimer = 0, realTimer = 0;
        auto& host = GameObject::Create("Host").AddComponent<Host>();
        host.StartRoutine([&]() -> Routine {
            co_await WaitForSeconds(1);
            scaledWait = Time::FrameCount();
        });
        host.StartRoutine([&]() -> Routine {
            co_await WaitForRealSeconds(1);
            realWait = Time::FrameCount();
        });
        Rx::Subscription scaled = Timer::After(1, [&] { scaledTimer = Time::FrameCount(); });
        Rx::Subscription real = Timer::After(1, [&] { realTimer = Time::FrameCount(); }, TimeKind::Real);
        // One frame more than the slower clock needs, 21 in the double speed case, so a wait that
        // ends one frame late shows its wrong number instead of 0.
        app.Frames(static_cast<int>(std::max(c.ScaledFrame, c.RealFrame)) + 1, c.FrameSeconds);
        EXPECT_EQ(scaledWait, c.ScaledFrame);
        EXPECT_EQ(scaledTimer, c.ScaledFrame);
        EXPECT_EQ(realWait, c.RealFrame);
        EXPECT_EQ(realTimer, c.RealFrame);
    }
}

TEST(HeadlessApplicationTest, FrameAndShutdownCannotRunInsideAFrame) {
    CallLog log;
    HeadlessApplication app;
    auto& component = GameObject::Create("A").AddComponent<Recorder>(log, "A");
    int refused = 0;
    component.OnUpdate = [&](Recorder&) {
        // Both refusals are caught inside the hook: an exception leaving Update would be logged by
        // the engine and the test would not see it.
        try {
            app.Frame(0.1);
        } catch (const InvalidOperationError&) {
            ++refused;
        }
        try {
            app.Shutdown();
        } catch (const InvalidOperationError&) {
            ++refused;
        }
    };
    app.Frame(0.1);
    EXPECT_EQ(refused, 2);
    EXPECT_FALSE(app.IsShutDown());
    EXPECT_FALSE(app.IsInFrame());
    // The refused inner Frame did not advance the count.
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST(HeadlessApplicationTest, OnlyOneApplicationRunsAtATime) {
    EXPECT_EQ(Application::TryCurrent(), nullptr);
    EXPECT_THROW(Application::Current(), InvalidOperationError);
    // Objects belong to the current application, so none can be created without one.
    EXPECT_THROW(GameObject::Create("orphan"), InvalidOperationError);
    {
        HeadlessApplication app;
        EXPECT_EQ(&Application::Current(), &app);
        // The failed constructor must leave the first application registered, which the next line
        // checks.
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
        // Events posted during delivery are kept for the next frame. Otherwise a handler that
        // posts the event it handles would never let the frame end.
        events.PostBackKeyPressed();  // posted by a handler: next frame
    });
    subscriptions += events.PauseChanged().Subscribe([&](bool paused) { log.push_back(paused ? "pause" : "resume"); });
    subscriptions += events.BackKeyPressed().Subscribe([&] { log.push_back("back"); });
    // Posting only queues; the handlers run inside Frame, in the order of the posts.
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
    // Declared outside the blocks, so it outlives each application and is still held while the
    // destructor raises Quitting.
    Rx::Subscription subscription;
    {
        HeadlessApplication app;
        subscription = app.Events().Quitting().Subscribe([&] { ++quitting; });
        app.Quit();
        app.Frame(0.1);
        EXPECT_EQ(quitting, 1);
        // Another frame after quitting, and then the destructor, must not raise the event again.
        app.Frame(0.1);
    }
    EXPECT_EQ(quitting, 1);
    {
        HeadlessApplication app;
        // Here neither Quit nor a frame was called, so the second count can come only from the
        // destructor.
        subscription = app.Events().Quitting().Subscribe([&] { ++quitting; });
    }
    EXPECT_EQ(quitting, 2);
}

TEST(HeadlessApplicationTest, TeardownDisablesAndDestroysEveryObjectAndStopsRoutines) {
    CallLog log;
    int frames = 0;
    // Counts its own destruction. The routine below never returns, so its local object dies only
    // if teardown destroys the suspended coroutine.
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
        // Creates an object while others are being destroyed. It has no Recorder, so the log stays
        // the same if teardown copes with it.
        recorder.OnDestroyed = [](Recorder&) { GameObject::Create("made during teardown"); };
        app.Frame(0.1);
        log.clear();
    }
    // Objects marked DontDestroyOnLoad are not spared at teardown. Both are disabled before either
    // is destroyed, as with an ordinary subtree.
    EXPECT_EQ(log, (CallLog{"Kept:OnDisable", "Child:OnDisable", "Kept:OnDestroy", "Child:OnDestroy"}));
    EXPECT_EQ(frames, 1);
}

// A video driver that lends textures. What it lends lives in the driver, so releasing a texture
// after the driver is gone reads freed memory.
class TextureVideo final : public IVideoDriver {
public:
    explicit TextureVideo(std::size_t& leftAtDestruction) : _leftAtDestruction(leftAtDestruction) {}
    // The count goes into a variable of the test, because the driver no longer exists when it is
    // read.
    ~TextureVideo() override { _leftAtDestruction = _textures.size(); }
    int Acquire(const std::string& name) {
        // Numbers start at 1 and are not reused, so releasing an old number cannot hit a newer
        // texture.
        _textures.emplace(++_last, name);
        return _last;
    }
    // erase returns how many entries it removed, so releasing a texture twice, or one that was
    // never lent, fails the test.
    void Release(int texture) { EXPECT_EQ(_textures.erase(texture), 1u); }
    std::size_t Lent() const { return _textures.size(); }
    void DrawFrame(Application&) override {}
    TextSize MeasureText(std::string_view, std::string_view, float) const override { return {}; }

private:
    std::map<int, std::string> _textures;
    int _last = 0;
    std::size_t& _leftAtDestruction;
};

// Holds a texture while it exists, as an image does.
class Picture final : public Component {
protected:
    // Awake and OnDestroy form a pair that runs once per component, so switching the object off
    // and on does not take a second texture.
    void Awake() override { _texture = Video().Acquire(Owner().Name()); }
    void OnDestroy() override { Video().Release(_texture); }

private:
    // A cast to a reference throws std::bad_cast if the application runs with another video
    // driver.
    TextureVideo& Video() const { return dynamic_cast<TextureVideo&>(App().Video()); }
    int _texture = 0;
};

TEST(HeadlessApplicationTest, TeardownReleasesDriverResourcesWhileTheDriversExist) {
    auto clip = std::make_shared<const AudioClip>("Theme", std::vector<float>(8, 0.0f), 1, 8);
    for (bool explicitShutdown : {true, false}) {
        SCOPED_TRACE(explicitShutdown ? "Shutdown" : "destructor");
        // Three textures can never leave 99 behind, so a 0 read later must have been written by
        // the driver's destructor.
        std::size_t leftAtDestruction = 99;
        int quitting = 0;
        {
            HeadlessApplication app({std::make_unique<TextureVideo>(leftAtDestruction), nullptr, nullptr});
            auto& video = dynamic_cast<TextureVideo&>(app.Video());
            auto& audio = dynamic_cast<NullAudioDriver&>(app.Audio());
            auto& frame = GameObject::Create("Frame");
            frame.AddComponent<Picture>();
            GameObject::Create("Photo", &frame).AddComponent<Picture>();
            auto& kept = GameObject::Create("Kept");
            kept.DontDestroyOnLoad();
            kept.AddComponent<Picture>();
            auto& music = kept.AddComponent<AudioSource>();
            music.SetClip(clip);
            // A looping sound does not end by itself, so an empty playing list after Shutdown is
            // the work of the teardown.
            music.SetLoop(true);
            music.Play();
            Rx::Subscription subscription = app.Events().Quitting().Subscribe([&] {
                ++quitting;
                // Frame, Photo and Kept each took one texture when they woke, and none may be back
                // yet.
                EXPECT_EQ(video.Lent(), 3u);  // raised before the teardown
            });
            app.Frame(0.1);
            if (!explicitShutdown) continue;
            app.Shutdown();
            EXPECT_EQ(video.Lent(), 0u);
            EXPECT_TRUE(audio.Playing().empty());
            EXPECT_EQ(app.RootCount(), 0u);
            EXPECT_TRUE(app.IsShutDown());
            // The application object still exists here but is no longer the current one, and it
            // refuses further frames.
            EXPECT_EQ(Application::TryCurrent(), nullptr);
            EXPECT_THROW(app.Frame(0.1), InvalidOperationError);
            app.Shutdown();  // does nothing more
        }
        EXPECT_EQ(quitting, 1);
        EXPECT_EQ(leftAtDestruction, 0u);
    }
}

TEST(HeadlessApplicationTest, InputDriverEventsAreRaisedAfterThoseAlreadyPosted) {
    CallLog log;
    RecordingDrivers drivers{log};
    HeadlessApplication app(drivers.Take());
    auto& events = app.Events();
    // Coordinates are cut to whole numbers, so 10 and 20 are logged as "10,20".
    auto point = [](const PointerEvent& e) {
        return std::string(e.Action == PointerAction::Down ? "down" : e.Action == PointerAction::Up ? "up" : "move") +
               " " + std::to_string(static_cast<int>(e.X)) + "," + std::to_string(static_cast<int>(e.Y));
    };
    Rx::DisposableList subscriptions;
    subscriptions += events.PointerInput().Subscribe([&](const PointerEvent& e) { log.push_back("pointer " + point(e)); });
    subscriptions += events.KeyInput().Subscribe([&](const KeyEvent& e) {
        log.push_back(std::string("key ") + (e.Action == KeyAction::Down ? "down" : "up"));
    });
    subscriptions += events.BackKeyPressed().Subscribe([&] { log.push_back("back"); });
    subscriptions += events.FocusChanged().Subscribe([&](bool focus) { log.push_back(focus ? "focus" : "no focus"); });
    subscriptions += events.PauseChanged().Subscribe([&](bool paused) { log.push_back(paused ? "pause" : "resume"); });
    // Queued before the frame polls its driver, so "pause" comes after "poll input" but before
    // every event of the script.
    events.PostPauseChanged(true);
    // Pressing the back key raises two events, KeyInput and then BackKeyPressed. Letting it go
    // raises only KeyInput.
    drivers.Input.Next = {PointerEvent{PointerAction::Down, 10, 20}, KeyEvent{KeyAction::Down, Key::Back},
                          KeyEvent{KeyAction::Up, Key::Back}, PointerEvent{PointerAction::Up, 12, 20},
                          FocusEvent{true}};
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"poll input", "pause", "pointer down 10,20", "key down", "back", "key up",
                            "pointer up 12,20", "focus", "draw"}));
    // The back key by itself does not ask the application to quit; that is left to its handlers.
    EXPECT_FALSE(app.IsQuitRequested());
}

TEST(HeadlessApplicationTest, PhaseHooksRunInOrderUntilDisposed) {
    ScopedEngineLogCapture capture;
    CallLog log;
    HeadlessApplication app;
    auto stamp = [](const char* what) { return what + std::string("@") + std::to_string(Time::FrameCount()); };
    // Declared ahead of the first hook, which uses both: second is filled after that hook is
    // registered, and late only while it runs.
    std::optional<Rx::Subscription> second, late;
    Rx::Subscription first = app.AddPhaseHook(FramePhase::Animation, [&] {
        log.push_back(stamp("first"));
        if (Time::FrameCount() != 1) return;
        second->Dispose();  // skipped already in this frame
        late = app.AddPhaseHook(FramePhase::Animation, [&] { log.push_back(stamp("late")); });  // from the next
    });
    second = app.AddPhaseHook(FramePhase::Animation, [&] { log.push_back(stamp("second")); });
    // Throws in both frames. The error is logged, and the Layout hook behind it must still run.
    Rx::Subscription failing = app.AddPhaseHook(FramePhase::Animation, [] { throw InvalidOperationError("hook failed"); });
    Rx::Subscription once;
    // Declared and assigned in two steps so that the hook can refer to its own subscription.
    once = app.AddPhaseHook(FramePhase::Layout, [&] {
        once.Dispose();  // from inside: the running hook is not destroyed under itself
        log.push_back(stamp("once"));
    });
    app.Frames(2, 0.1);
    // In frame 1 second is already disposed and late not yet due, leaving first and once. In frame
    // 2 once is gone and late has joined.
    EXPECT_EQ(log, (CallLog{"first@1", "once@1", "first@2", "late@2"}));
    EXPECT_TRUE(capture.Contains("hook failed"));
    // A null callback is refused when it is added, not when its phase comes round.
    EXPECT_THROW(static_cast<void>(app.AddPhaseHook(FramePhase::Polling, nullptr)), ArgumentNullError);

    auto captured = std::make_shared<int>(0);
    // The hook's copy raises the use count to 2. It must be 1 again after Shutdown although held
    // still exists, so the application releases the callback itself.
    Rx::Subscription held = app.AddPhaseHook(FramePhase::Polling, [captured] {});
    app.Shutdown();  // drops the hooks with what they hold
    EXPECT_EQ(captured.use_count(), 1);
}

// Used instead of Recorder, whose log strings would allocate in every frame.
class Ticker final : public Component {
public:
    int Updates = 0;

protected:
    void Update() override { ++Updates; }
};

TEST(HeadlessApplicationTest, FrameWithHooksAndNoRoutinesAllocatesNothing) {
    if (!Rx::Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocation hooks need the sanitizer build";
    HeadlessApplication app;
    int hooks = 0;
    Rx::DisposableList subscriptions;
    for (FramePhase phase : {FramePhase::Polling, FramePhase::Animation, FramePhase::Layout})
        subscriptions += app.AddPhaseHook(phase, [&] { ++hooks; });
    auto& ticker = GameObject::Create("Ticker").AddComponent<Ticker>();
    // Left outside the count, because the first frame does work that is not repeated, so the test
    // measures the steady state.
    app.Frame(0.1);  // Start
    {
        Rx::Testing::AllocationCounter counter;
        app.Frames(10, 0.1);
        EXPECT_EQ(counter.Allocations(), 0u);
    }
    // One frame before the count and ten inside it make 11 updates; three hooks in each of them
    // make 33.
    EXPECT_EQ(ticker.Updates, 11);
    EXPECT_EQ(hooks, 33);
    EXPECT_EQ(dynamic_cast<NullVideoDriver&>(app.Video()).FramesDrawn(), 11);
}

}  // namespace
}  // namespace Platform::Engine
