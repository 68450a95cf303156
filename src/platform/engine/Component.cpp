/*
 * Ties a component to the object that is adding it and passes its routine and destruction requests
 * to the application's scene graph. The owner is picked up during construction, and the
 * application and graph are reached through it.
 */
#include "engine/Component.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/RoutineRunner.h"
#include "errors/Error.h"

namespace Platform::Engine {

Component::Component() : _owner(Detail::TakeConstructingOwner()) {
    if (!_owner) throw InvalidOperationError("A component is created with GameObject::AddComponent");
}

Component::~Component() {
    // Routines stop before the component is unregistered. The exchange empties the member list
    // first, so the runner works on a list of its own.
    if (!_routines.empty()) Graph().Routines().StopAll(std::exchange(_routines, {}));
    Graph().Unregister(*this);
}

Application& Component::App() const { return _owner->App(); }

Detail::SceneGraph& Component::Graph() const { return App().Graph(); }

void Component::Destroy() { Graph().RequestDestroy(*this); }

RoutineHandle Component::StartRoutine(Routine routine) { return Launch(std::move(routine), nullptr); }

RoutineHandle Component::Launch(Routine routine, std::shared_ptr<void> closure) {
    if (routine.IsEmpty()) throw ArgumentError("The routine is empty");
    if (!CanRunRoutines())
        throw InvalidOperationError("A routine cannot start on an inactive component (object '" + _owner->Name() +
                                    "')");
    // The routine is released only after the checks, so a refused one is still destroyed with the
    // parameter.
    return RoutineHandle(Graph().Routines().Start(*this, routine.Release(), std::move(closure)));
}

bool Component::CanRunRoutines() const {
    // Teardown of either the object or this component alone blocks new routines, even while the
    // object is still active.
    return _owner->ActiveInHierarchy() && !_owner->_tearingDown && !_tearingDown;
}

void Component::StopRoutine(const RoutineHandle& handle) {
    // An empty handle, or one for another component's routine, is ignored.
    if (handle._state && handle._state->Host == this) Graph().Routines().Stop(handle._state);
}

void Component::StopAllRoutines() {
    if (!_routines.empty()) Graph().Routines().StopAll(std::exchange(_routines, {}));
}

}  // namespace Platform::Engine
