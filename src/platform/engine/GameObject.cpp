/*
 * Keeps the scene's tree. Each object is owned by a unique_ptr in its parent's child list, or in
 * the graph's roots when it has no parent, and Siblings() picks that list from _parent. Creating,
 * moving and reordering finish their work on these lists first and only then call the SceneGraph
 * to refresh active state and send notices. Destroy just hands a request to the graph.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/SceneGraph.h"
#include "errors/Error.h"
#include "log/EngineLog.h"

namespace Platform::Engine {

namespace Detail {

namespace {
thread_local GameObject* t_constructingOwner = nullptr;
}

// Reading empties the slot, so one scope serves one taker; a second call before another scope
// opens gets null.
GameObject* TakeConstructingOwner() { return std::exchange(t_constructingOwner, nullptr); }

ConstructingOwnerScope::ConstructingOwnerScope(GameObject& owner)
    : _previous(std::exchange(t_constructingOwner, &owner)) {}

// Puts back the outer owner, also when a constructor throws, so AddComponent can be called from
// inside a component's constructor.
ConstructingOwnerScope::~ConstructingOwnerScope() { t_constructingOwner = _previous; }

}  // namespace Detail

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    Detail::SceneGraph& graph = parent ? *parent->_graph : Application::Current().Graph();
    if (parent && parent->_tearingDown)
        throw InvalidOperationError("Cannot create a child of the destroyed object '" + parent->_name + "'");
    std::unique_ptr<GameObject> object(new GameObject(graph, std::move(name), parent));
    GameObject& result = *object;
    // The constructor has already set _parent, so Siblings() on the new object gives the right
    // list. Moving the pointer leaves the object in place, and `result` stays valid.
    result.Siblings().push_back(std::move(object));
    graph.NotifyChildrenChanged(parent);
    return result;
}

GameObject::GameObject(Detail::SceneGraph& graph, std::string name, GameObject* parent)
    : _graph(&graph), _name(std::move(name)), _parent(parent), _activeInHierarchy(!parent || parent->_activeInHierarchy) {}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition; every callback has run
    // before this point.
    while (!_children.empty()) _children.pop_back();
    while (!_components.empty()) _components.pop_back();
}

Application& GameObject::App() const { return _graph->App(); }

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _graph->RefreshHierarchy(*this);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent) return;
    // Checked before anything moves: a cycle would leave the subtree owning itself, out of reach
    // of the roots.
    if (parent && parent->IsSelfOrDescendantOf(*this))
        throw InvalidOperationError("The object '" + _name + "' cannot become a child of itself or of its descendant");
    if (_tearingDown || (parent && parent->_tearingDown))
        throw InvalidOperationError("The object '" + _name + "' cannot be moved while it is being destroyed");
    if (parent && parent->_graph != _graph) throw InvalidOperationError("The objects belong to different applications");
    auto& from = Siblings();
    auto position = std::find_if(from.begin(), from.end(), [this](const auto& item) { return item.get() == this; });
    // Ownership is taken out before the erase, which would otherwise destroy this object.
    // Siblings() names the new list only once _parent has changed.
    std::unique_ptr<GameObject> self = std::move(*position);
    from.erase(position);
    GameObject* previous = std::exchange(_parent, parent);
    Siblings().push_back(std::move(self));
    _graph->RefreshHierarchy(*this);
    _graph->NotifyParentChanged(*this);
    _graph->NotifyChildrenChanged(previous);
    _graph->NotifyChildrenChanged(parent);
}

GameObject& GameObject::Child(std::size_t index) const {
    if (index >= _children.size())
        throw IndexOutOfRangeError("Child index " + std::to_string(index) + " is out of range for '" + _name + "'");
    return *_children[index];
}

std::size_t GameObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    std::size_t current = SiblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap. The index means the final
    // position: in A B C D, moving A to 2 erases it (B C D) and inserts at 2, giving B C A D.
    index = std::min(index, siblings.size() - 1);
    if (index == current) return;
    auto self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    _graph->NotifyChildrenChanged(_parent);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(Siblings().size() - 1); }

// Takes the first match at each level and does not go back: with two children "a", only the first
// is searched for "b". An empty path gives null, and "a/" gives "a" because nothing is left after
// the slash.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->_children)
            if (child->_name == name) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

void GameObject::DontDestroyOnLoad() {
    _dontDestroyOnLoad = true;
    if (_parent) EngineLog::Warning("DontDestroyOnLoad works on root objects only ('" + _name + "' has a parent)");
}

void GameObject::Destroy() { _graph->RequestDestroy(*this); }

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Stored before the graph syncs it, so an Awake that runs there already finds the component
    // through GetComponent.
    _components.push_back(std::move(component));
    _graph->Register(added);
    _graph->SyncComponent(added);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return _parent ? _parent->_children : _graph->Roots();
}

bool GameObject::IsSelfOrDescendantOf(const GameObject& other) const {
    for (const GameObject* node = this; node; node = node->_parent)
        if (node == &other) return true;
    return false;
}

}  // namespace Platform::Engine
