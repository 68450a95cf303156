#pragma once

// InitAssetsManagementTask: the sprites and assets of a world, once its game logic is built and its
// resource group loaded. It binds the context's GameResourcesManager in the logic container, makes
// the world's SpriteProvider and AssetProvider, injects them from the logic container, and installs
// them in IconsManager and AssetsManager. When the world is reset both facades are cleared (while
// they still hold this world's providers), so nothing of a left world answers an icon lookup.

#include <memory>

#include "Game/Assets/AssetProvider.h"
#include "Game/Assets/SpriteProvider.h"
#include "GameLogic/Modules/GameModules.h"
#include "Initialization/Core/IRequireTask.h"
#include "Initialization/Core/SyncInitTask.h"
#include "Initialization/Tasks/InitGameLogicTask.h"
#include "Initialization/Tasks/LoadResourceGroupTask.h"
#include "rx/Subscription.h"

namespace Initialization::Tasks {

class InitAssetsManagementTask final : public Core::SyncInitTask,
                                       public Core::IRequireTask<InitGameLogicTask>,
                                       public Core::IRequireTask<LoadWorldResourceGroupTask> {
public:
    InitAssetsManagementTask() = default;
    InitAssetsManagementTask(const InitAssetsManagementTask&) = delete;
    InitAssetsManagementTask& operator=(const InitAssetsManagementTask&) = delete;
    ~InitAssetsManagementTask() override { _worldReset.Dispose(); }

    void SetRequirement(InitGameLogicTask& task) override { _gameModules = task.GameModules(); }
    void SetRequirement(LoadWorldResourceGroupTask&) override {}

    const std::shared_ptr<Game::Assets::SpriteProvider>& SpriteProvider() const { return _spriteProvider; }
    const std::shared_ptr<Game::Assets::AssetProvider>& AssetProvider() const { return _assetProvider; }

protected:
    void OnExecute() override;

private:
    std::shared_ptr<::GameLogic::Modules::GameModules> _gameModules;
    std::shared_ptr<Game::Assets::SpriteProvider> _spriteProvider;
    std::shared_ptr<Game::Assets::AssetProvider> _assetProvider;
    Platform::Rx::Subscription _worldReset;
};

}  // namespace Initialization::Tasks
