#pragma once

// Application: the engine of one running game — its scene objects, the frame clock, routines,
// the main-thread scheduler, application events and scenes. Exactly one exists at a time
// (Current()); its destruction tears everything down (OnDisable and OnDestroy on every object).
//
// Frame(unscaledSeconds) runs one frame, in this order:
//   (1) platform events are polled and posted application events raised;
//   (2) Start of components that have not started, then Update of every active component;
//   (3) routines waiting for a frame, for time, for a predicate or a completion; then the
//       scheduler's actions and timers;
//   (4) LateUpdate of every active component;
//   (5) the render hook;
//   (6) end-of-frame routines and end-of-frame actions, then deferred destruction, then a
//       requested scene load, then the Quitting event if Quit was called.
// Components are updated in the order they were added. A frame with no routines and no actions
// allocates nothing.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/ApplicationEvents.h"
#include "engine/MainThreadScheduler.h"
#include "engine/RoutineRunner.h"
#include "engine/SceneManager.h"
#include "engine/TimeState.h"
#include "engine/WeakRef.h"

namespace Platform::Engine {

class Component;
class GameObject;

class Application {
public:
    // Throws InvalidOperationError when no application runs.
    static Application& Current();
    static Application* TryCurrent();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Must not run inside a frame.
    virtual ~Application();

    // Throws ArgumentOutOfRangeError for a negative or non-finite time, InvalidOperationError
    // when called from inside a frame.
    void Frame(double unscaledSeconds);
    bool IsInFrame() const { return _time.InFrame; }

    MainThreadScheduler& Scheduler() { return _scheduler; }
    ApplicationEvents& Events() { return _events; }
    SceneManager& Scenes() { return _scenes; }

    std::size_t RootCount() const { return _roots.size(); }
    GameObject& Root(std::size_t index) const;
    // Routines waiting in the frame loop's lists (for tests and diagnostics).
    std::size_t WaitingRoutineCount() const { return _routines.WaitingCount(); }

    // Asks the application to end: Quitting is raised at the end of this frame, and whoever
    // drives the frames stops.
    void Quit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

protected:
    // Throws InvalidOperationError when another application exists.
    Application();

    virtual void PollEvents() = 0;  // phase 1: read the platform's input and window events
    virtual void Render() = 0;      // phase 5

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    friend class Time;

    void Register(Component& component);
    void Unregister(Component& component);
    void SyncComponent(Component& component);
    void RefreshHierarchy(GameObject& object);
    void RequestDestroy(Object& object);
    void ProcessDestroyQueue();
    void DestroySceneObjects();
    void DestroyBatch(const std::vector<Object*>& targets);
    void TearDown(GameObject& root, std::vector<WeakRef<GameObject>>& dying, std::size_t first);
    void TearDown(Component& component);
    void CompactComponents();
    void RunStarts();

    Detail::TimeState _time;
    Detail::RoutineRunner _routines{_time};
    MainThreadScheduler _scheduler{_time};
    ApplicationEvents _events;
    SceneManager _scenes{*this};

    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<Component*> _components;  // update order; empty slots compacted at frame end
    bool _componentsDirty = false;
    std::vector<Component*> _waitingForStart;
    std::vector<WeakRef<Object>> _destroyQueue;
    std::vector<Object*> _batch;
    std::vector<WeakRef<GameObject>> _dyingObjects;
    std::vector<WeakRef<Component>> _dyingComponents;
    bool _quitRequested = false;
    bool _quitRaised = false;
};

}  // namespace Platform::Engine
