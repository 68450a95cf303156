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
    if (!_routines.empty()) _owner->App()._routines.StopAll(std::exchange(_routines, {}));
    _owner->App().Unregister(*this);
}

Application& Component::App() const { return _owner->App(); }

void Component::Destroy() { App().RequestDestroy(*this); }

RoutineHandle Component::StartRoutine(Routine routine) { return Launch(std::move(routine), nullptr); }

RoutineHandle Component::Launch(Routine routine, std::shared_ptr<void> closure) {
    if (routine.IsEmpty()) throw ArgumentError("The routine is empty");
    if (!CanRunRoutines())
        throw InvalidOperationError("A routine cannot start on an inactive component (object '" + _owner->Name() +
                                    "')");
    return RoutineHandle(App()._routines.Start(*this, routine.Release(), std::move(closure)));
}

bool Component::CanRunRoutines() const {
    return _owner->ActiveInHierarchy() && !_owner->_tearingDown && !_tearingDown;
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle._state && handle._state->Host == this) App()._routines.Stop(handle._state);
}

void Component::StopAllRoutines() {
    if (!_routines.empty()) App()._routines.StopAll(std::exchange(_routines, {}));
}

}  // namespace Platform::Engine
