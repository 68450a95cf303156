/*
 * Keeps the registered scenes and carries out one requested load at a time. LoadScene only records
 * an index; PerformPendingLoad later destroys the old scene's objects, marks the new scene active
 * and runs its builder.
 */
#include "engine/SceneManager.h"

#include "engine/Application.h"
#include "engine/SceneGraph.h"
#include "engine/Guarded.h"
#include "errors/Error.h"

namespace Platform::Engine {

int SceneManager::RegisterScene(std::string name, Builder builder) {
    if (!builder) throw ArgumentNullError("builder");
    for (const auto& scene : _scenes)
        if (scene.Name == name) throw ArgumentError("The scene '" + name + "' is registered already");
    // The index is the position in _scenes: the first scene gets 0, the second 1.
    _scenes.push_back({std::move(name), std::move(builder)});
    return SceneCount() - 1;
}

void SceneManager::LoadScene(int index) {
    if (index < 0 || index >= SceneCount())
        throw ArgumentOutOfRangeError("No scene is registered with index " + std::to_string(index));
    _pending = index;
}

void SceneManager::LoadScene(std::string_view name) {
    for (int i = 0; i < SceneCount(); ++i)
        if (_scenes[static_cast<std::size_t>(i)].Name == name) {
            _pending = i;
            return;
        }
    throw ArgumentError("No scene is registered with the name '" + std::string(name) + "'");
}

std::string SceneManager::ActiveSceneName() const {
    return _active ? _scenes[static_cast<std::size_t>(*_active)].Name : std::string();
}

void SceneManager::PerformPendingLoad() {
    if (!_pending) return;
    // Cleared before any callback runs, so a LoadScene call made during destruction or building
    // stays pending for the next call.
    int index = *std::exchange(_pending, std::nullopt);
    _graph.DestroySceneObjects();
    // Set between the two steps: destruction callbacks still see the old scene as active, the
    // builder sees the new one.
    _active = index;
    // Copied: a builder may register further scenes.
    Builder build = _scenes[static_cast<std::size_t>(index)].Build;
    Detail::Guarded([&] { build(_app); });
}

}  // namespace Platform::Engine
