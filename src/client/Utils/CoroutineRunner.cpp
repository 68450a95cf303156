#include "Utils/CoroutineRunner.h"

#include "engine/GameObject.h"

namespace Utils {

Platform::Engine::WeakRef<CoroutineRunner> CoroutineRunner::_instance;

namespace {

// A host that is still there but already being destroyed cannot start routines.
bool IsUsable(CoroutineRunner* host) {
    return host != nullptr && !host->IsDestroyed() && !host->Owner().IsDestroyed();
}

}  // namespace

CoroutineRunner& CoroutineRunner::Instance() {
    if (CoroutineRunner* host = _instance.Get(); IsUsable(host)) return *host;
    auto& object = Platform::Engine::GameObject::Create(ObjectName);
    object.DontDestroyOnLoad();
    auto& host = object.AddComponent<CoroutineRunner>();
    _instance = &host;
    return host;
}

void CoroutineRunner::Stop(const Platform::Engine::RoutineHandle& handle) {
    if (CoroutineRunner* host = _instance.Get()) host->StopRoutine(handle);
}

}  // namespace Utils
