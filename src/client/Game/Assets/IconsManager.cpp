/*
 * Stores the shared provider before raising Init, so handlers that fetch icons already reach it.
 */
#include "Game/Assets/IconsManager.h"

namespace Game::Assets {

void IconsManager::InitWithProvider(std::shared_ptr<ISpriteProvider> provider) {
    _provider = std::move(provider);
    _init.Raise();
}

void IconsManager::Clear() { _provider.reset(); }

}  // namespace Game::Assets
