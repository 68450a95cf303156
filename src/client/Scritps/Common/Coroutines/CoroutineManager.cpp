/*
 * Makes a scene object that survives scene loads and returns its new component as the routine
 * provider.
 */
#include "Scritps/Common/Coroutines/CoroutineManager.h"

#include "engine/GameObject.h"

namespace Scritps::Common::Coroutines {

ICoroutineProvider& CoroutineManager::Create() {
    auto& object = Platform::Engine::GameObject::Create(ObjectName);
    object.DontDestroyOnLoad();
    return object.AddComponent<CoroutineManager>();
}

}  // namespace Scritps::Common::Coroutines
