#pragma once

// ObjectPool<T>: reusable views (rows, toasts, effects) of component type T, made by a create
// function under the pool's container (typically instantiating a template). Pull takes the first
// idle view and activates it, or creates one when none is idle; Push deactivates a view, puts it
// back under the container and makes it idle (a view idle already stays as it is); Prewarm makes
// views in advance, idle. A view destroyed while out of the pool is simply forgotten.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "errors/Error.h"
#include "ui/RectTransform.h"

namespace Platform::Ui {

template <typename T>
class ObjectPool final {
public:
    using Factory = std::function<T&(RectTransform& container)>;

    // Throws ArgumentError for an empty create function.
    ObjectPool(RectTransform& container, Factory create) : _container(&container), _create(std::move(create)) {
        if (!_create) throw ArgumentError("An object pool needs a create function");
    }

    T& Pull() {
        while (!_idle.empty()) {
            Engine::WeakRef<T> first = _idle.front();
            _idle.erase(_idle.begin());
            if (T* view = first.Get(); view && !view->IsDestroyed() && !view->Owner().IsDestroyed()) {
                view->Owner().SetActive(true);
                return *view;
            }
        }
        ++_created;
        T& view = _create(*_container);
        view.Owner().SetActive(true);
        return view;
    }

    void Push(T& view) {
        bool idle = std::any_of(_idle.begin(), _idle.end(), [&view](const Engine::WeakRef<T>& ref) { return ref.Get() == &view; });
        if (idle) return;
        view.Owner().SetActive(false);
        if (RectTransform* container = _container.Get(); container && view.Owner().Parent() != &container->Owner())
            view.Owner().SetParent(&container->Owner());
        _idle.emplace_back(&view);
    }

    // Throws ArgumentOutOfRangeError for a negative count.
    void Prewarm(int count) {
        if (count < 0) throw ArgumentOutOfRangeError("Cannot prewarm a negative number of views");
        for (int i = 0; i < count; ++i) {
            ++_created;
            T& view = _create(*_container);
            view.Owner().SetActive(false);
            _idle.emplace_back(&view);
        }
    }

    std::size_t IdleCount() const {
        return static_cast<std::size_t>(std::count_if(_idle.begin(), _idle.end(), [](const Engine::WeakRef<T>& ref) { return ref.IsAlive(); }));
    }
    // How many views the create function has made.
    std::size_t CreatedCount() const { return _created; }

private:
    Engine::WeakRef<RectTransform> _container;
    Factory _create;
    std::vector<Engine::WeakRef<T>> _idle;
    std::size_t _created = 0;
};

}  // namespace Platform::Ui
