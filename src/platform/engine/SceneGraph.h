#pragma once

// SceneGraph (engine internal): the objects of one application and their lifecycle. It owns
// the root objects, keeps every component in update order, runs Awake/OnEnable/OnDisable as
// objects change state, Start and Update for the frame loop, and deferred destruction. The
// routines that components host run in its RoutineRunner. GameObject and Component call it;
// the Application drives it from the frame loop.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/RoutineRunner.h"
#include "engine/TimeState.h"
#include "engine/WeakRef.h"

namespace Platform::Engine {

class Application;
class Component;
class GameObject;
class Object;

namespace Detail {

class SceneGraph final {
public:
    SceneGraph(Application& app, const TimeState& time);
    ~SceneGraph();
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    Application& App() const { return _app; }
    RoutineRunner& Routines() { return _routines; }
    const RoutineRunner& Routines() const { return _routines; }
    std::vector<std::unique_ptr<GameObject>>& Roots() { return _roots; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }

    // Called by GameObject and Component.
    void Register(Component& component);
    void Unregister(Component& component);
    // Enables or disables the component as its object's state requires.
    void SyncComponent(Component& component);
    void RefreshHierarchy(GameObject& object);
    void RequestDestroy(Object& object);
    // The hierarchy notices (OnParentChanged, OnChildrenChanged); an empty object is the roots.
    void NotifyParentChanged(GameObject& object);
    void NotifyChildrenChanged(GameObject* parent);

    // Called by the frame loop.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunPostLayoutUpdates();
    void ProcessDestroyQueue();
    void CompactComponents();
    // A scene load: every root not kept across loads.
    void DestroySceneObjects();
    // Teardown: every object; objects that callbacks keep creating are freed without callbacks
    // after a bound number of passes.
    void DestroyAll();

private:
    void DestroyBatch(const std::vector<Object*>& targets);
    void TearDown(GameObject& root, std::vector<WeakRef<GameObject>>& dying, std::size_t first);
    void TearDown(Component& component);
    template <typename Callback>
    void ForEachRunning(Callback callback);
    // Calls the notice on each component of the object, guarded.
    void NotifyComponents(GameObject& object, void (Component::*notice)());

    Application& _app;
    RoutineRunner _routines;
    std::vector<Component*> _components;  // update order; empty slots compacted at frame end
    bool _componentsDirty = false;
    std::vector<Component*> _waitingForStart;
    std::vector<WeakRef<Object>> _destroyQueue;
    std::vector<Object*> _batch;
    std::vector<WeakRef<GameObject>> _dyingObjects;
    std::vector<WeakRef<Component>> _dyingComponents;
    // Last, so that objects left at destruction go while the registry still exists.
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace Detail
}  // namespace Platform::Engine
