#pragma once

// SceneManager: the scenes of the application. A scene is the set of root objects; a registered
// builder makes a scene's objects. Loading a scene destroys every root object not marked
// DontDestroyOnLoad (with its children: OnDisable, OnDestroy, routines stopped), then runs the
// new scene's builder.
//
// A load happens at a fixed point of the frame loop, never inside the caller: at the end of the
// current frame (after deferred destruction), or, when requested between frames, at the start of
// the next frame. A second request before the load happens replaces the first.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

class Application;
namespace Detail {
class SceneGraph;
}

class SceneManager final {
public:
    using Builder = std::function<void(Application&)>;

    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Returns the scene's index (registration order from 0). Throws ArgumentNullError for an
    // empty builder, ArgumentError for a name registered already.
    int RegisterScene(std::string name, Builder builder);
    int SceneCount() const { return static_cast<int>(_scenes.size()); }

    // Throw ArgumentOutOfRangeError / ArgumentError for a scene that is not registered.
    void LoadScene(int index);
    void LoadScene(std::string_view name);
    bool IsLoadPending() const { return _pending.has_value(); }

    // The last scene loaded; empty before the first load.
    std::optional<int> ActiveSceneIndex() const { return _active; }
    std::string ActiveSceneName() const;

private:
    friend class Application;
    SceneManager(Application& app, Detail::SceneGraph& graph) : _app(app), _graph(graph) {}
    void PerformPendingLoad();

    struct Scene {
        std::string Name;
        Builder Build;
    };

    Application& _app;
    Detail::SceneGraph& _graph;
    std::vector<Scene> _scenes;
    std::optional<int> _pending;
    std::optional<int> _active;
};

}  // namespace Platform::Engine
