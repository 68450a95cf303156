#pragma once

// Object: the base of everything that lives in the scene (game objects and components).
// An object's memory is released only at fixed points of the frame loop (the end of the frame,
// a scene load, the application's teardown), never inside a callback; a WeakRef tells whether
// the object still exists.

#include <memory>

namespace Platform::Engine {

namespace Detail {
class SceneGraph;
// Shared between an object and every weak reference to it; cleared when the object is freed.
struct Lifetime final {
    bool Alive = true;
};
}  // namespace Detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // True once Destroy has been called (the object stays usable until the end of the frame).
    bool IsDestroyed() const { return _destroyRequested; }

    std::shared_ptr<const Detail::Lifetime> LifetimeToken() const { return _lifetime; }

protected:
    Object();

private:
    friend class Detail::SceneGraph;
    friend class GameObject;
    friend class Component;

    std::shared_ptr<Detail::Lifetime> _lifetime;
    bool _destroyRequested = false;
    bool _tearingDown = false;  // the end-of-frame destruction has begun for this object
};

}  // namespace Platform::Engine
