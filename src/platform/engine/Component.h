#pragma once

// Component: behaviour attached to a GameObject with GameObject::AddComponent<T>(args...).
//
// Lifecycle, for a component whose object is active in the hierarchy:
//   Awake      once, when the component is first active in the hierarchy (inside AddComponent
//              when the object is active already, else when it becomes active);
//   OnEnable   right after Awake, and every time the object becomes active in the hierarchy;
//   Start      once, in the next frame's update phase before its first Update, so after the
//              code that created it has run;
//   Update     every frame in the update phase; LateUpdate every frame after the routine pass;
//   PostLayoutUpdate every frame after the animation and layout phases, before drawing, where
//              the frame's final positions are known (what follows another object on screen);
//   OnDisable  every time the object stops being active in the hierarchy, and when it is
//              destroyed while active;
//   OnDestroy  once, at the end of the frame in which the component or its object was
//              destroyed, if Awake ran.
// Two hierarchy notices reach the components of an object whatever its state, for code that
// caches the tree (the UI): OnParentChanged after SetParent moved the object, OnChildrenChanged
// after a child was created under it, moved in or out, or its children were reordered. A child
// that is destroyed leaves at the end of the frame without a notice (its components see
// OnDestroy).
// An exception from any of them is logged to the engine log and goes no further.
//
// Owner() is valid from the constructor on. A component's routines run while its object is
// active in the hierarchy: they stop when the object is deactivated (just before OnDisable) or
// destroyed (at the end of the frame, before OnDisable). StartRoutine works from Awake on and
// throws InvalidOperationError while the object is inactive or being destroyed.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"

namespace Platform::Engine {

class Application;
class GameObject;
namespace Detail {
class RoutineRunner;
class SceneGraph;
}

class Component : public Object {
public:
    ~Component() override;

    GameObject& Owner() const { return *_owner; }
    Application& App() const;

    // Its object is active in the hierarchy and it is not being destroyed.
    bool IsActive() const { return _enabled; }

    // Destroys this component (not its object) at the end of the frame.
    void Destroy();

    // Runs the routine at once up to its first wait and returns its handle.
    RoutineHandle StartRoutine(Routine routine);
    // Starts the routine that `makeRoutine()` returns and keeps the callable (a lambda and its
    // captures) alive until the routine ends.
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Routine> && std::is_invocable_r_v<Routine, std::decay_t<F>&>)
    RoutineHandle StartRoutine(F&& makeRoutine) {
        auto closure = std::make_shared<std::decay_t<F>>(std::forward<F>(makeRoutine));
        Routine routine = (*closure)();
        return Launch(std::move(routine), std::move(closure));
    }
    // Stops a routine started on this component; a handle of another host, or of an ended
    // routine, is ignored. A routine that stops itself runs on to its next wait and ends there.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    std::size_t RunningRoutineCount() const { return _routines.size(); }

protected:
    // Throws InvalidOperationError unless called by GameObject::AddComponent.
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void PostLayoutUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class Detail::SceneGraph;
    friend class Detail::RoutineRunner;

    Detail::SceneGraph& Graph() const;
    RoutineHandle Launch(Routine routine, std::shared_ptr<void> closure);
    // Routines may start once the object is active in the hierarchy (from Awake on).
    bool CanRunRoutines() const;

    GameObject* _owner;
    std::vector<std::shared_ptr<Detail::RoutineState>> _routines;
    std::size_t _registryIndex = 0;
    bool _awoken = false;
    bool _enabled = false;
    bool _started = false;
    bool _waitingForStart = false;
    bool _destroyCalled = false;
};

}  // namespace Platform::Engine
