#pragma once

// IAssetProvider: a world's kingdom template, by world id (the template of that name in the
// loaded resource groups), as its template registry name, or nothing.

#include <optional>
#include <string>

#include "TypedEntities/WorldId.h"

namespace Game::Assets {

class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;
    virtual std::optional<std::string> GetKingdom(const TypedEntities::WorldId& worldId) const = 0;
};

}  // namespace Game::Assets
