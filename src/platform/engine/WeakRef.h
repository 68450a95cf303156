#pragma once

// WeakRef<T>: a reference to a scene object or component that does not keep it alive and tells
// whether it still exists. Get() is empty once the object has been freed (at the end of the frame
// in which it was destroyed); operator-> on a freed object throws NullReferenceError.

#include <memory>
#include <type_traits>

#include "engine/Object.h"
#include "errors/Error.h"

namespace Platform::Engine {

template <typename T>
class WeakRef final {
public:
    WeakRef() = default;
    WeakRef(T* object)  // NOLINT: implicit, like a pointer
        requires std::is_base_of_v<Object, T>
        : _object(object), _lifetime(object ? object->LifetimeToken() : nullptr) {}
    WeakRef(T& object)  // NOLINT
        requires std::is_base_of_v<Object, T>
        : WeakRef(&object) {}
    // A reference to an interface of an object: valid while `owner` exists.
    WeakRef(T* target, const Object& owner) : _object(target), _lifetime(owner.LifetimeToken()) {}

    template <typename U>
        requires std::is_convertible_v<U*, T*>
    WeakRef(const WeakRef<U>& other) : _object(other.Get()), _lifetime(other.Get() ? other._lifetime : nullptr) {}

    T* Get() const { return _lifetime && _lifetime->Alive ? _object : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    T* operator->() const {
        T* object = Get();
        if (!object) throw NullReferenceError("The object has been destroyed");
        return object;
    }
    T& operator*() const { return *operator->(); }

    void Reset() {
        _object = nullptr;
        _lifetime.reset();
    }

private:
    template <typename U>
    friend class WeakRef;

    T* _object = nullptr;
    std::shared_ptr<const Detail::Lifetime> _lifetime;
};

}  // namespace Platform::Engine
