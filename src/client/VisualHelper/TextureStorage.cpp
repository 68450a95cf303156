/*
 * Finds a name by exact, case-sensitive comparison and returns a copy of the stored string.
 */
#include "VisualHelper/TextureStorage.h"

namespace DefaultNamespace {

std::optional<std::string> TextureStorage::GetTexture(std::string_view name) const {
    for (const auto& texture : _textures)
        if (texture == name) return texture;
    return std::nullopt;
}

}  // namespace DefaultNamespace
