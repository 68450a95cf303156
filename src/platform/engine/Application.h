#pragma once

// Application: one running game. It owns the backend it runs on — three drivers: video (draws
// each frame, measures text), input (pointer, keys, focus, quit) and audio (plays the clips of
// AudioSource components) — and the engine on top: the scene objects, the frame clock, routines,
// the main-thread scheduler, application events and scenes. Exactly one runs at a time
// (Current()). The windowed game installs the SDL drivers; headless runs and tests get the null
// drivers (HeadlessApplication) or install recording ones.
//
// Frame(unscaledSeconds) runs one frame in six phases, the same for every layer:
//   (1) input and I/O: the input driver is polled and its events, with those posted through
//       Events(), are raised in order; then the Polling hooks run (the HTTP client, ...);
//   (2) updates and routines: Start of components that have not started, Update of every
//       active component, the routines waiting for a frame, time, a predicate or a completion,
//       the scheduler's actions and timers, then LateUpdate;
//   (3) animation: the Animation hooks (animators, tweens);
//   (4) layout: the Layout hooks, then PostLayoutUpdate of every active component;
//   (5) drawing: the video driver's DrawFrame;
//   (6) end of frame: end-of-frame routines and actions, deferred destruction, a requested
//       scene load, then Quitting if Quit was called.
// Components are updated in the order they were added. A frame with no routines, actions or
// events allocates nothing.
//
// Shutdown() ends the application: Quitting (if not raised yet), then OnDisable and OnDestroy
// on every object, while the drivers still exist, so that a component may release what it holds
// of a driver (a texture, a playing sound) in OnDestroy. The destructor only calls Shutdown; an
// application derived from this one that keeps resources of its own in its members calls
// Shutdown() in its destructor.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ApplicationEvents.h"
#include "engine/IAudioDriver.h"
#include "engine/IInputDriver.h"
#include "engine/IVideoDriver.h"
#include "engine/MainThreadScheduler.h"
#include "engine/PhaseHooks.h"
#include "engine/SceneGraph.h"
#include "engine/SceneManager.h"
#include "engine/TimeState.h"
#include "rx/Subscription.h"
#include "time/TimeSpan.h"

namespace Platform::Engine {

class GameObject;

// What an application runs on. An empty driver is replaced by the null one.
struct ApplicationDrivers final {
    std::unique_ptr<IVideoDriver> Video;
    std::unique_ptr<IInputDriver> Input;
    std::unique_ptr<IAudioDriver> Audio;
};

// The phases of the frame that other layers hook into.
enum class FramePhase { Polling, Animation, Layout };

class Application {
public:
    // Throws InvalidOperationError when no application runs.
    static Application& Current();
    static Application* TryCurrent();

    // Throws InvalidOperationError when another application runs.
    explicit Application(ApplicationDrivers drivers = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Shuts down; must not run inside a frame.
    virtual ~Application();

    // Raises Quitting if it was not raised yet and tears every object down (OnDisable, OnDestroy,
    // routines stopped), then drops the scheduler's actions and the phase hooks. Afterwards no
    // application is current and Frame is refused. A second call does nothing. Throws
    // InvalidOperationError inside a frame.
    void Shutdown();
    bool IsShutDown() const { return _shutDown; }

    // Throws ArgumentOutOfRangeError for a negative (or non-finite) time, InvalidOperationError
    // inside a frame or after Shutdown. Seconds are rounded to whole ticks of 100 ns.
    void Frame(double unscaledSeconds);
    void Frame(TimeSpan unscaled);
    bool IsInFrame() const { return _time.InFrame; }

    IVideoDriver& Video() const { return *_drivers.Video; }
    IInputDriver& Input() const { return *_drivers.Input; }
    IAudioDriver& Audio() const { return *_drivers.Audio; }

    // Runs `hook` in that phase of every frame, in the order added, until the subscription is
    // disposed. Throws ArgumentNullError for an empty hook.
    [[nodiscard]] Rx::Subscription AddPhaseHook(FramePhase phase, std::function<void()> hook);

    MainThreadScheduler& Scheduler() { return _scheduler; }
    ApplicationEvents& Events() { return _events; }
    SceneManager& Scenes() { return _scenes; }

    // The frame clock that Time reads.
    const Detail::TimeState& FrameTime() const { return _time; }
    // Throws ArgumentOutOfRangeError for a negative or non-finite scale.
    void SetTimeScale(double scale);

    std::size_t RootCount() const { return _graph.Roots().size(); }
    GameObject& Root(std::size_t index) const;
    // Routines waiting in the frame loop's lists (for tests and diagnostics).
    std::size_t WaitingRoutineCount() const { return _graph.Routines().WaitingCount(); }

    // Asks the application to end: Quitting is raised at the end of this frame, and whoever
    // drives the frames stops and shuts it down.
    void Quit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    // Engine internal: the registry that game objects and components live in.
    Detail::SceneGraph& Graph() { return _graph; }

private:
    void PollInput();
    void RaiseQuittingOnce();
    Detail::PhaseHooks& Hooks(FramePhase phase);

    // First: the drivers outlive everything that the scene and the hooks hold.
    ApplicationDrivers _drivers;
    Detail::TimeState _time;
    Detail::SceneGraph _graph{*this, _time};
    MainThreadScheduler _scheduler{_time};
    ApplicationEvents _events;
    SceneManager _scenes{*this, _graph};
    Detail::PhaseHooks _pollingHooks;
    Detail::PhaseHooks _animationHooks;
    Detail::PhaseHooks _layoutHooks;
    std::vector<InputEvent> _input;  // one poll's events; keeps its capacity
    bool _quitRequested = false;
    bool _quitRaised = false;
    bool _shutDown = false;
};

}  // namespace Platform::Engine
