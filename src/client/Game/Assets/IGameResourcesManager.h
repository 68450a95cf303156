#pragma once

// IGameResourcesManager: what views and providers ask of the loaded resource groups: a sprite by
// name and a template by name, and giving back the load handles collected so far.

#include <optional>
#include <string>
#include <string_view>

namespace Game::Assets {

class IGameResourcesManager {
public:
    virtual ~IGameResourcesManager() = default;

    // The sprite id of a loaded sprite. An empty name is nothing; a name no loaded group has is
    // the engine-log error "Sprite with id <name> not found!" and nothing.
    virtual std::optional<std::string> GetSprite(std::string_view spriteName) const = 0;
    // The template registry name of the first loaded template whose short name equals `name`
    // (ASCII letters without case), searching the world groups before "common"; nothing when no
    // group has one. Instantiate it with the registry the templates came from.
    virtual std::optional<std::string> GetPrefab(std::string_view name) const = 0;
    virtual void Release() = 0;
};

}  // namespace Game::Assets
