#pragma once

// ObjectPool<T>: pre-made views (effect numbers, icons) kept for reuse, on the UI tree's pool.
// The create function makes an item anywhere; the pool puts it under its container (keeping its
// local placement). Pull takes the idle item pushed first and activates it, or makes a new one
// when none is idle; Push deactivates an item and makes it idle (pushing an idle item again does
// nothing); Prewarm makes idle items in advance. Idle items are held weakly: one destroyed
// meanwhile is dropped at the next Pull. The pool never destroys or limits items.

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/GameObject.h"
#include "errors/Error.h"
#include "ui/ObjectPool.h"
#include "ui/RectTransform.h"

namespace UI::Core {

template <typename T>
class ObjectPool final {
public:
    using CreateMethod = std::function<T&()>;

    // Throws ArgumentError for an empty create function.
    ObjectPool(Platform::Ui::RectTransform& container, CreateMethod createMethod)
        : _createMethod(Checked(std::move(createMethod))),
          _pool(container, [this](Platform::Ui::RectTransform& under) -> T& { return Place(_createMethod(), under); }),
          _container(&container) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    void Prewarm(int amount) { _pool.Prewarm(amount); }
    // A new item under the container, not kept by the pool.
    T& CreateNew() { return Place(_createMethod(), *_container); }
    T& Pull() { return _pool.Pull(); }
    void Push(T& item) { _pool.Push(item); }

    std::size_t IdleCount() const { return _pool.IdleCount(); }
    std::size_t CreatedCount() const { return _pool.CreatedCount(); }

private:
    static CreateMethod Checked(CreateMethod createMethod) {
        if (!createMethod) throw Platform::ArgumentError("An object pool needs a create function");
        return createMethod;
    }
    static T& Place(T& item, Platform::Ui::RectTransform& container) {
        if (item.Owner().Parent() != &container.Owner()) item.Owner().SetParent(&container.Owner());
        return item;
    }

    CreateMethod _createMethod;
    Platform::Ui::ObjectPool<T> _pool;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _container;
};

}  // namespace UI::Core
