/*
 * The order carries the work: the resources manager enters the logic container first, because both
 * providers are then injected from there, and the two static facades receive the providers only
 * once these are filled. One reset subscription later empties the facades. The task keeps its own
 * shared pointers to both providers, which lets the reset handler recognise them.
 */
#include "Initialization/Tasks/InitAssetsManagementTask.h"

#include "Game/Assets/GameResourcesManager.h"
#include "Game/Assets/IconsManager.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "Initialization/IWorldReloader.h"
#include "errors/NotNull.h"

namespace Initialization::Tasks {

using namespace Game::Assets;

void InitAssetsManagementTask::OnExecute() {
    auto& logic = *Platform::NotNull(_gameModules, "gameModules")->Container();
    _spriteProvider = std::make_shared<Game::Assets::SpriteProvider>();
    _assetProvider = std::make_shared<Game::Assets::AssetProvider>();
    logic.BindInstance<GameResourcesManager, IGameResourcesManager>(_context->Resolve<GameResourcesManager>());
    _spriteProvider->Inject(logic.Resolve<::GameLogic::Modules::Industries::IIndustryModule>(),
                            logic.Resolve<IGameResourcesManager>());
    _assetProvider->Inject(logic.Resolve<IGameResourcesManager>());
    IconsManager::InitWithProvider(_spriteProvider);
    AssetsManager::InitWithProvider(_assetProvider);
    _worldReset = _context->Resolve<IWorldReloader>()->OnWorldReset().Subscribe([this] {
        // Ends the subscription from inside its own callback, so a second reset does nothing here.
        _worldReset.Dispose();
        if (IconsManager::Provider() == _spriteProvider) IconsManager::Clear();
        if (AssetsManager::Provider() == _assetProvider) AssetsManager::Clear();
    });
}

}  // namespace Initialization::Tasks
