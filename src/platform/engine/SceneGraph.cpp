/*
 * Keeps the enabled state of components in step with their objects, runs their per-frame callbacks
 * and tears objects down in batches. RefreshHierarchy passes activity down the tree, and
 * SyncComponent turns it into Awake, OnEnable and OnDisable; a newly enabled component then waits
 * for RunStarts before ForEachRunning calls it. RequestDestroy only queues, and
 * ProcessDestroyQueue later hands the queue to DestroyBatch, which makes the OnDisable and
 * OnDestroy calls before it frees memory. Callbacks may change the scene, so lists they can alter
 * are walked by index or copied first.
 */
#include "engine/SceneGraph.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Guarded.h"
#include "log/EngineLog.h"

namespace Platform::Engine::Detail {

namespace {

// Moves the owned element out before erasing its slot, so that the destructor (game code) runs
// when the vector is consistent again.
template <typename T>
void EraseOwned(std::vector<std::unique_ptr<T>>& items, const T* item) {
    auto position = std::find_if(items.begin(), items.end(), [item](const auto& owned) { return owned.get() == item; });
    if (position == items.end()) return;
    std::unique_ptr<T> owned = std::move(*position);
    items.erase(position);
    owned.reset();
}

}  // namespace

SceneGraph::SceneGraph(Application& app, const TimeState& time) : _app(app), _routines(time) {}

SceneGraph::~SceneGraph() = default;

void SceneGraph::Register(Component& component) {
    // The stored index lets Unregister find the slot without a search, so whatever moves an entry
    // must update it.
    component._registryIndex = _components.size();
    _components.push_back(&component);
}

void SceneGraph::Unregister(Component& component) {
    if (component._registryIndex < _components.size() && _components[component._registryIndex] == &component) {
        // The slot is cleared rather than erased, so the indexes of other components and of a
        // running ForEachRunning stay right; CompactComponents closes the gap later.
        _components[component._registryIndex] = nullptr;
        _componentsDirty = true;
    }
    if (component._waitingForStart) std::erase(_waitingForStart, &component);
}

void SceneGraph::RunStarts() {
    // Components enabled by a Start are started in this pass too; disabled ones keep waiting.
    std::size_t kept = 0;
    // The size is read again on each turn, which is how components queued by a Start join this
    // pass. With A and C enabled and B disabled, B moves to slot 0, kept becomes 1, and the final
    // resize leaves only B.
    for (std::size_t i = 0; i < _waitingForStart.size(); ++i) {
        Component* component = _waitingForStart[i];
        if (!component->_enabled) {
            _waitingForStart[kept++] = component;
            continue;
        }
        // Both flags change before the call, so a Start that disables and re-enables its own
        // component does not queue it again.
        component->_waitingForStart = false;
        component->_started = true;
        Guarded([component] { component->Start(); });
    }
    _waitingForStart.resize(kept);
}

// The tests are made just before each call, so a component that an earlier callback disabled or
// unregistered is skipped in the same pass.
template <typename Callback>
void SceneGraph::ForEachRunning(Callback callback) {
    // By index: a callback may add components (they run from the next frame on, after Start).
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i];
        if (component && component->_enabled && component->_started) Guarded([&] { callback(*component); });
    }
}

void SceneGraph::RunUpdates() {
    ForEachRunning([](Component& component) { component.Update(); });
}

void SceneGraph::RunLateUpdates() {
    ForEachRunning([](Component& component) { component.LateUpdate(); });
}

void SceneGraph::RunPostLayoutUpdates() {
    ForEachRunning([](Component& component) { component.PostLayoutUpdate(); });
}

// Must not run during ForEachRunning, as it shifts entries. The order is kept: A, null, C becomes
// A, C, and the index of C drops from 2 to 1.
void SceneGraph::CompactComponents() {
    if (!_componentsDirty) return;
    _componentsDirty = false;
    std::size_t kept = 0;
    for (Component* component : _components) {
        if (!component) continue;
        component->_registryIndex = kept;
        _components[kept++] = component;
    }
    _components.resize(kept);
}

// Compares the state the component should have with the one it has and makes the calls for the
// difference; when they agree nothing happens, so repeated calls do no harm.
void SceneGraph::SyncComponent(Component& component) {
    auto shouldBeEnabled = [&component] {
        const GameObject& owner = *component._owner;
        return owner._activeInHierarchy && !owner._tearingDown && !component._tearingDown;
    };
    bool enable = shouldBeEnabled();
    if (enable == component._enabled) return;
    if (enable) {
        if (!component._awoken) {
            // Set before the call, so that a nested SyncComponent from inside Awake does not run
            // Awake a second time.
            component._awoken = true;
            Guarded([&component] { component.Awake(); });
            // Awake may have deactivated the object (then routines it started stop), or enabled
            // the component already.
            if (!shouldBeEnabled()) {
                component.StopAllRoutines();
                return;
            }
            if (component._enabled) return;
        }
        component._enabled = true;
        // A component disabled before its Start keeps its place in the queue, so enabling it again
        // must not add a second entry.
        if (!component._started && !component._waitingForStart) {
            component._waitingForStart = true;
            _waitingForStart.push_back(&component);
        }
        Guarded([&component] { component.OnEnable(); });
    } else {
        component._enabled = false;
        component.StopAllRoutines();
        Guarded([&component] { component.OnDisable(); });
    }
}

void SceneGraph::RefreshHierarchy(GameObject& object) {
    bool active = object._activeSelf && (!object._parent || object._parent->_activeInHierarchy);
    // Descendants depend on this object only through _activeInHierarchy, so when it is unchanged
    // the whole subtree can be left alone.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    for (std::size_t i = 0; i < object._components.size(); ++i) SyncComponent(*object._components[i]);
    if (object._children.empty()) return;
    // A callback may reorder or move the children; each is refreshed where it is now.
    std::vector<GameObject*> children;
    children.reserve(object._children.size());
    for (const auto& child : object._children) children.push_back(child.get());
    for (GameObject* child : children)
        if (child->_parent == &object) RefreshHierarchy(*child);
}

void SceneGraph::NotifyComponents(GameObject& object, void (Component::*notice)()) {
    // By index: a callback may add components.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        // The reference survives growth of the vector, because the vector owns components through
        // pointers and does not move the components themselves.
        Component& component = *object._components[i];
        Guarded([&component, notice] { (component.*notice)(); });
    }
}

void SceneGraph::NotifyParentChanged(GameObject& object) { NotifyComponents(object, &Component::OnParentChanged); }

void SceneGraph::NotifyChildrenChanged(GameObject* parent) {
    // A null parent means the object is a root, so there is nobody to notify.
    if (parent) NotifyComponents(*parent, &Component::OnChildrenChanged);
}

void SceneGraph::RequestDestroy(Object& object) {
    if (object._destroyRequested || object._tearingDown) return;
    object._destroyRequested = true;
    // The queue holds a weak reference because the object may be freed earlier, for example
    // together with its parent.
    _destroyQueue.push_back(WeakRef<Object>(&object));
}

void SceneGraph::ProcessDestroyQueue() {
    // Objects destroyed by the callbacks of one batch form the next batch.
    while (!_destroyQueue.empty()) {
        std::vector<Object*> batch;
        batch.swap(_batch);  // reuses the capacity of earlier frames
        for (const auto& request : _destroyQueue)
            if (Object* object = request.Get(); object && !object->_tearingDown) batch.push_back(object);
        _destroyQueue.clear();
        DestroyBatch(batch);
        batch.clear();
        _batch.swap(batch);
    }
}

void SceneGraph::DestroySceneObjects() {
    // Collected first, because DestroyBatch erases from _roots.
    std::vector<Object*> targets;
    for (const auto& root : _roots)
        if (!root->_dontDestroyOnLoad && !root->_tearingDown) targets.push_back(root.get());
    DestroyBatch(targets);
    ProcessDestroyQueue();
}

void SceneGraph::DestroyAll() {
    // Everything goes, objects kept across scene loads included. Callbacks may create or destroy
    // further objects; those are torn down in the next pass.
    for (int pass = 0; !_roots.empty() || !_destroyQueue.empty(); ++pass) {
        // Passes 0 to 99 do the work. After that the remaining roots are freed below without
        // further teardown callbacks, so a scene that keeps creating objects cannot block the
        // shutdown.
        if (pass == 100) {
            EngineLog::Error("Objects kept being created while the application was torn down");
            break;
        }
        std::vector<Object*> roots;
        for (const auto& root : _roots)
            if (!root->_tearingDown) roots.push_back(root.get());
        DestroyBatch(roots);
        ProcessDestroyQueue();
    }
    while (!_roots.empty()) EraseOwned(_roots, _roots.back().get());
    _destroyQueue.clear();
}

void SceneGraph::DestroyBatch(const std::vector<Object*>& targets) {
    // Every callback of the batch runs before any of its memory is released, so objects of one
    // batch may still reach each other from OnDisable and OnDestroy.
    std::vector<WeakRef<GameObject>> dyingObjects;
    std::vector<WeakRef<Component>> dyingComponents;
    dyingObjects.swap(_dyingObjects);
    dyingComponents.swap(_dyingComponents);
    for (Object* target : targets) {
        // An earlier target may have taken this one along, as when a parent and its child are both
        // in the batch.
        if (target->_tearingDown) continue;
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            // The targets share one list, so each handles only its own part: after a first subtree
            // of three objects, the next begins at index 3.
            std::size_t first = dyingObjects.size();
            TearDown(*object, dyingObjects, first);
        } else {
            auto& component = static_cast<Component&>(*target);
            TearDown(component);
            dyingComponents.emplace_back(&component);
        }
    }
    // Components of dying objects are left out, since they go with their owner. This loop runs
    // before the objects are freed, while the owners can still be read.
    for (const auto& ref : dyingComponents)
        if (Component* component = ref.Get(); component && !component->_owner->_tearingDown)
            EraseOwned(component->_owner->_components, component);
    // Reverse pre-order frees children before their parents: P, A, B is released as B, A, P.
    for (auto it = dyingObjects.rbegin(); it != dyingObjects.rend(); ++it)
        if (GameObject* object = it->Get()) EraseOwned(object->Siblings(), object);
    dyingObjects.clear();
    dyingComponents.clear();
    _dyingObjects.swap(dyingObjects);
    _dyingComponents.swap(dyingComponents);
}

void SceneGraph::TearDown(GameObject& root, std::vector<WeakRef<GameObject>>& dying, std::size_t first) {
    // The subtree in pre-order: parents before children.
    std::vector<GameObject*> pending{&root};
    while (!pending.empty()) {
        GameObject* node = pending.back();
        pending.pop_back();
        if (node->_tearingDown) continue;
        // The whole subtree is marked before the first callback, so SyncComponent can only disable
        // its components from here on.
        node->_tearingDown = true;
        node->_destroyRequested = true;
        dying.emplace_back(node);
        // Pushed in reverse because the stack pops the last one first. A root with children A and
        // B, where A has a child A1, is listed as root, A, A1, B.
        for (auto child = node->_children.rbegin(); child != node->_children.rend(); ++child)
            pending.push_back(child->get());
    }
    std::size_t last = dying.size();
    // Every component of the subtree is disabled before the first OnDestroy runs.
    for (std::size_t i = first; i < last; ++i) {
        GameObject* node = dying[i].Get();
        for (std::size_t c = 0; node && c < node->_components.size(); ++c) SyncComponent(*node->_components[c]);
    }
    for (std::size_t i = first; i < last; ++i) {
        GameObject* node = dying[i].Get();
        for (std::size_t c = 0; node && c < node->_components.size(); ++c) {
            Component& component = *node->_components[c];
            // OnDestroy pairs with Awake, so a component that never awoke gets none, and the flag
            // keeps it to a single call if the component was already torn down on its own.
            if (!component._awoken || component._destroyCalled) continue;
            component._destroyCalled = true;
            Guarded([&component] { component.OnDestroy(); });
        }
    }
    // Catches routines started by the OnDisable and OnDestroy calls above.
    for (std::size_t i = first; i < last; ++i) {
        GameObject* node = dying[i].Get();
        for (std::size_t c = 0; node && c < node->_components.size(); ++c) node->_components[c]->StopAllRoutines();
    }
}

void SceneGraph::TearDown(Component& component) {
    // Must precede SyncComponent, which reads the flag to decide that the component should be
    // disabled; one that is already disabled gets no second OnDisable.
    component._tearingDown = true;
    component._destroyRequested = true;
    SyncComponent(component);
    if (component._awoken && !component._destroyCalled) {
        component._destroyCalled = true;
        Guarded([&component] { component.OnDestroy(); });
    }
    component.StopAllRoutines();
}

}  // namespace Platform::Engine::Detail
