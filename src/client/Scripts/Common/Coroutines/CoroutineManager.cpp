/*
 * Makes a scene object that survives scene loads and returns its new component as the routine
 * provider.
 */
#include "Scripts/Common/Coroutines/CoroutineManager.h"

#include "engine/GameObject.h"

namespace Scripts::Common::Coroutines {

ICoroutineProvider& CoroutineManager::Create() {
    auto& object = Platform::Engine::GameObject::Create(ObjectName);
    object.DontDestroyOnLoad();
    return object.AddComponent<CoroutineManager>();
}

}  // namespace Scripts::Common::Coroutines
