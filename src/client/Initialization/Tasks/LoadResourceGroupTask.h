#pragma once

// LoadResourceGroupTask: loads one resource group through the context's GameResourcesManager
// (Game::Assets) and completes once the group is in. LoadCommonResourceGroupTask loads "common"
// (the app graph), LoadWorldResourceGroupTask the group named by the world id (the world graph).

#include <memory>
#include <string>

#include "Game/Assets/ResourceGroupTypes.h"
#include "Initialization/Core/AsyncInitTask.h"
#include "TypedEntities/WorldId.h"
#include "engine/Routine.h"

namespace Initialization::Tasks {

class LoadResourceGroupTask : public Core::AsyncInitTask {
public:
    explicit LoadResourceGroupTask(std::string group) : _group(std::move(group)) {}
    const std::string& Group() const { return _group; }

protected:
    Platform::Engine::Routine OnExecute() final;

private:
    std::string _group;
};

class LoadCommonResourceGroupTask final : public LoadResourceGroupTask {
public:
    LoadCommonResourceGroupTask() : LoadResourceGroupTask(Game::Assets::ResourceGroupTypes::common) {}
};

class LoadWorldResourceGroupTask final : public LoadResourceGroupTask {
public:
    explicit LoadWorldResourceGroupTask(const TypedEntities::WorldId& worldId) : LoadResourceGroupTask(worldId.ToString()) {}
};

}  // namespace Initialization::Tasks
