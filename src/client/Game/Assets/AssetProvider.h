/*
 * Turns a world id into a prefab name by passing its text to the resource manager, and keeps one
 * provider in a static slot for callers that hold no reference to it. Inject must come before
 * GetKingdom, which throws otherwise, whereas the static lookup tolerates an empty slot.
 */
#pragma once

// AssetProvider: IAssetProvider over the resource manager (GetPrefab with the world id).

#include <memory>

#include "Game/Assets/IAssetProvider.h"
#include "Game/Assets/IGameResourcesManager.h"
#include "errors/NotNull.h"

namespace Game::Assets {

class AssetProvider final : public IAssetProvider {
public:
    void Inject(std::shared_ptr<IGameResourcesManager> gameResourcesManager) {
        _gameResourcesManager = Platform::NotNull(std::move(gameResourcesManager), "gameResourcesManager");
    }
    std::optional<std::string> GetKingdom(const TypedEntities::WorldId& worldId) const override {
        if (!_gameResourcesManager) throw Platform::InvalidOperationError("The asset provider is used before Inject");
        return _gameResourcesManager->GetPrefab(worldId.ToString());
    }

private:
    std::shared_ptr<IGameResourcesManager> _gameResourcesManager;
};

// AssetsManager: the latest world's asset provider, reachable from anywhere; nothing without one.
class AssetsManager final {
public:
    AssetsManager() = delete;
    // The slot shares ownership, so the provider lives at least until it is replaced or cleared;
    // passing null equals Clear.
    static void InitWithProvider(std::shared_ptr<IAssetProvider> provider) { _assetProvider = std::move(provider); }
    static void Clear() { _assetProvider.reset(); }
    // Refers to the slot itself: copy the pointer to keep a provider across a later
    // InitWithProvider or Clear.
    static const std::shared_ptr<IAssetProvider>& Provider() { return _assetProvider; }
    static std::optional<std::string> GetKingdomView(const TypedEntities::WorldId& worldId) {
        return _assetProvider ? _assetProvider->GetKingdom(worldId) : std::nullopt;
    }

private:
    inline static std::shared_ptr<IAssetProvider> _assetProvider;
};

}  // namespace Game::Assets
