/*
 * Keeps one tracker component reachable through a weak static reference and copies the loss and
 * return of focus into its paused flag.
 */
#include "PluginsIntegration/Analytics/PlaytimeTracker.h"

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace PluginsIntegration::Analytics {

Platform::Engine::WeakRef<PlaytimeTracker> PlaytimeTracker::_instance;

PlaytimeTracker& PlaytimeTracker::Instance() {
    // The component or its scene object may have been destroyed since the last call; then a new
    // pair is made and remembered.
    if (PlaytimeTracker* tracker = _instance.Get();
        tracker != nullptr && !tracker->IsDestroyed() && !tracker->Owner().IsDestroyed()) {
        return *tracker;
    }
    auto& object = Platform::Engine::GameObject::Create(ObjectName);
    auto& tracker = object.AddComponent<PlaytimeTracker>();
    _instance = &tracker;
    return tracker;
}

void PlaytimeTracker::Awake() {
    _focus = Platform::Engine::Application::Current().Events().FocusChanged().Subscribe(
        [this](bool hasFocus) { _trackingPaused = !hasFocus; });
}

}  // namespace PluginsIntegration::Analytics
