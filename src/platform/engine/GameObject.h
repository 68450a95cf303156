#pragma once

// GameObject: a node of the scene. It has a name, an active flag, a parent and ordered
// children, and components. Objects are owned by the application: a root object by the scene,
// a child by its parent. Create returns a reference that stays valid until the end of the frame
// in which the object is destroyed; hold a WeakRef where it may outlive that.
//
// Destroy() is deferred to the end of the frame: the object and its children then receive
// OnDisable (if active) and OnDestroy, their routines stop, and their memory is released. So an
// object may destroy itself, its parent or anything else from inside its own callbacks.
//
// Active state: ActiveSelf() is the object's own flag; ActiveInHierarchy() is true when it and
// every ancestor are active. Changing either (SetActive, SetParent) calls OnEnable/OnDisable at
// once on every component whose state changes, parents before children.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Platform::Engine {

class Application;

namespace Detail {
class SceneGraph;
// The object that the component under construction belongs to (set by AddComponent).
GameObject* TakeConstructingOwner();
class ConstructingOwnerScope final {
public:
    explicit ConstructingOwnerScope(GameObject& owner);
    ~ConstructingOwnerScope();
    ConstructingOwnerScope(const ConstructingOwnerScope&) = delete;
    ConstructingOwnerScope& operator=(const ConstructingOwnerScope&) = delete;

private:
    GameObject* _previous;
};
}  // namespace Detail

class GameObject final : public Object {
public:
    // A new active object: a root of the running application's scene, or the last child of
    // `parent`. Throws InvalidOperationError when no application runs or the parent is being
    // destroyed.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    ~GameObject() override;

    Application& App() const;
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    // Moves the object under `parent` (empty: to the scene's roots) as its last child.
    // Throws InvalidOperationError for itself or one of its descendants, or an object being destroyed.
    void SetParent(GameObject* parent);
    std::size_t ChildCount() const { return _children.size(); }
    // Throws IndexOutOfRangeError.
    GameObject& Child(std::size_t index) const;
    // Position among its siblings (the scene's roots for a root object).
    std::size_t SiblingIndex() const;
    // Clamped to the last position.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The first child with that name; "a/b" finds child "b" of child "a". Empty when none.
    GameObject* FindChild(std::string_view path) const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        std::unique_ptr<T> component;
        {
            Detail::ConstructingOwnerScope scope(*this);
            component = std::make_unique<T>(std::forward<Args>(args)...);
        }
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    // The first component of that type (a class or an interface it implements), or empty.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        return found;
    }
    // Searches this object, then its descendants depth first in child order. Inactive objects are
    // skipped (this one included) unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (const auto& child : _children)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    std::size_t ComponentCount() const { return _components.size(); }

    // Keeps this root object (and its children) when another scene is loaded. On a child it has
    // no effect until the object becomes a root; a warning says so.
    void DontDestroyOnLoad();
    bool IsDontDestroyOnLoad() const { return _dontDestroyOnLoad; }

    // Destroys the object and its children at the end of the frame. Calling it again does nothing.
    void Destroy();

private:
    friend class Detail::SceneGraph;

    GameObject(Detail::SceneGraph& graph, std::string name, GameObject* parent);
    void Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    bool IsSelfOrDescendantOf(const GameObject& other) const;

    Detail::SceneGraph* _graph;
    std::string _name;
    GameObject* _parent;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy;
    bool _dontDestroyOnLoad = false;
};

}  // namespace Platform::Engine
