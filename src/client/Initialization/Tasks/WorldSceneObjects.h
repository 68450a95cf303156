#pragma once

// WorldSceneObjects: the scene objects a start-up task makes for one world, destroyed when that
// world is reset (IWorldReloader::OnWorldReset) or, without a reset, when the holder goes.
//
//     _objects.Watch(*_context->Resolve<IWorldReloader>());
//     auto& executor = _objects.Create("ScenarioExecutor").AddComponent<ScenarioExecutor>();

#include <string>
#include <vector>

#include "Initialization/IWorldReloader.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"

namespace Initialization::Tasks {

class WorldSceneObjects final {
public:
    WorldSceneObjects() = default;
    WorldSceneObjects(const WorldSceneObjects&) = delete;
    WorldSceneObjects& operator=(const WorldSceneObjects&) = delete;
    ~WorldSceneObjects() { DestroyAll(); }

    void Watch(IWorldReloader& reloader) {
        _reset = reloader.OnWorldReset().Subscribe([this] { DestroyAll(); });
    }
    Platform::Engine::GameObject& Create(std::string name) {
        auto& object = Platform::Engine::GameObject::Create(std::move(name));
        _objects.emplace_back(&object);
        return object;
    }
    void DestroyAll() {
        _reset.Dispose();
        for (auto& object : _objects)
            if (auto* live = object.Get()) live->Destroy();
        _objects.clear();
    }

private:
    std::vector<Platform::Engine::WeakRef<Platform::Engine::GameObject>> _objects;
    Platform::Rx::Subscription _reset;
};

}  // namespace Initialization::Tasks
